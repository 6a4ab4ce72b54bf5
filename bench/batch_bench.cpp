// How close a batch comes to the engine: the rows per second of `capillary-size --batch` (its
// reading, parsing, sizing and writing, a file in and a file out) beside the rows per second of
// the same rows sized alone (the typing and Calculate checks, the sizing and the result texts,
// the rows already split into their fields), on one thread and on two, in the same run.
// Each figure is the best of several rounds, taken in turn, so that other load on the machine
// weighs on both alike.
// Usage: capillary-batch-bench [ROWS] [ROUNDS]   (default 100000 rows, 5 rounds)
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include <fmt/core.h>

#include "batch.h"
#include "sizing_run.h"
#include "standard_streams.h"

namespace {

using namespace capillary;
using namespace capillary::cli;

// The rows bench/batch.sh writes: the four fitted refrigerants over the window's ranges, about
// one in thirteen finding no bore.
std::vector<InputTexts> mixedDesigns(int rows) {
    const char* refrigerants[] = {"R22", "R134a", "R407C", "R404A"};
    std::vector<InputTexts> designs;
    for (int i = 0; i < rows; ++i) {
        designs.push_back({.refrigerant = refrigerants[i % 4],
                           .capacity = std::to_string(i % 10 + 1),
                           .evaporating = std::to_string(i % 95 - 40),
                           .condensing = std::to_string(80 + i % 71),
                           .superheat = "0",
                           .subcooling = std::to_string(i % 21),
                           .maxPressureDrop = std::to_string(i % 15 + 1),
                           .circuits = std::to_string(i % 4 + 1)});
    }
    return designs;
}

std::string csvOf(const std::vector<InputTexts>& designs) {
    std::string text = "refrigerant,capacity,evaporating,condensing,subcooling,max_dp,circuits\n";
    for (const InputTexts& d : designs) {
        text += fmt::format("{},{},{},{},{},{},{}\n", d.refrigerant, d.capacity, d.evaporating,
                            d.condensing, d.subcooling, d.maxPressureDrop, d.circuits);
    }
    return text;
}

// The wall time and the processor time (user and system, all threads) a piece of work took.
struct Seconds {
    double wall = 1e300;
    double cpu = 1e300;
};

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

template <typename Work>
Seconds timed(Work work) {
    const double cpuStart = cpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    work();
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return {wall, cpuSeconds() - cpuStart};
}

// The rows sized alone on `threads` threads, which take blocks of rows in turn.
Seconds sizingOnly(const std::vector<InputTexts>& designs, int threads) {
    constexpr std::size_t kBlock = 256;
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> sized{0};
    const auto work = [&] {
        std::size_t mine = 0;
        for (;;) {
            const std::size_t first = next.fetch_add(kBlock);
            if (first >= designs.size()) break;
            const std::size_t last = std::min(first + kBlock, designs.size());
            for (std::size_t i = first; i < last; ++i) {
                const SizingRun run =
                    runSizing(designs[i], UnitSystem::English, InputSource::BatchRow, false);
                mine += run.outputs ? run.outputs->length.size() : 1;
            }
        }
        sized += mine;
    };
    const Seconds seconds = timed([&] {
        std::vector<std::thread> pool;
        for (int t = 1; t < threads; ++t) pool.emplace_back(work);
        work();
        for (std::thread& thread : pool) thread.join();
    });
    if (sized.load() == 0) std::abort();  // keeps the work from being optimised away
    return seconds;
}

// The batch from the file `input` to the file `output`, as capillary-size runs it.
Seconds batch(const std::string& input, const std::string& output, int jobs, std::FILE* err) {
    const int in = ::open(input.c_str(), O_RDONLY | O_CLOEXEC);
    const int out = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (in < 0 || out < 0) {
        std::perror("capillary-batch-bench");
        std::exit(1);
    }
    BatchSettings settings;
    settings.jobs = jobs;
    const Seconds seconds = timed([&] { runBatch(readerOf(in), writerOf(out), err, settings); });
    ::close(in);
    ::close(out);
    return seconds;
}

}  // namespace

int main(int argc, char** argv) {
    const int rows = argc > 1 ? std::atoi(argv[1]) : 100000;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 5;
    if (rows <= 0 || rounds <= 0) {
        std::fputs("usage: capillary-batch-bench [ROWS] [ROUNDS]\n", stderr);
        return 64;
    }
    const std::vector<InputTexts> designs = mixedDesigns(rows);
    char inputName[] = "/tmp/capillary-batch-bench-XXXXXX";
    const int fd = ::mkstemp(inputName);
    const std::string csv = csvOf(designs);
    if (fd < 0 || ::write(fd, csv.data(), csv.size()) != static_cast<ssize_t>(csv.size())) {
        std::perror("capillary-batch-bench");
        return 1;
    }
    ::close(fd);
    const std::string input = inputName;
    const std::string output = input + ".out";
    std::FILE* summaries = std::fopen("/dev/null", "w");

    struct Figure {
        const char* what;
        int threads;
        bool batch;
        Seconds best;  // each the least of the rounds
    };
    Figure figures[] = {{"sizing alone", 1, false, {}}, {"batch", 1, true, {}},
                        {"sizing alone", 2, false, {}}, {"batch", 2, true, {}}};
    for (int round = 0; round < rounds; ++round) {
        for (Figure& f : figures) {
            const Seconds s = f.batch ? batch(input, output, f.threads, summaries)
                                      : sizingOnly(designs, f.threads);
            f.best = {std::min(f.best.wall, s.wall), std::min(f.best.cpu, s.cpu)};
        }
    }
    std::fclose(summaries);
    ::unlink(input.c_str());
    ::unlink(output.c_str());

    fmt::print("{} rows, best of {} rounds; wall time, then processor time of all threads\n", rows,
               rounds);
    for (const Figure& f : figures) {
        fmt::print("{:>12} on {} thread{}: {:7.3f} s, {:7.0f} rows/s; {:7.3f} s, {:5.2f} us/row\n",
                   f.what, f.threads, f.threads == 1 ? " " : "s", f.best.wall, rows / f.best.wall,
                   f.best.cpu, 1e6 * f.best.cpu / rows);
    }
    for (int i = 0; i < 4; i += 2) {
        const Seconds& alone = figures[i].best;
        const Seconds& batch = figures[i + 1].best;
        fmt::print("batch on {} thread{}: {:3.0f} % of the rate of the sizing alone, {:3.0f} % of its "
                   "processor time per row\n",
                   figures[i].threads, figures[i].threads == 1 ? " " : "s",
                   100 * alone.wall / batch.wall, 100 * alone.cpu / batch.cpu);
    }
    fmt::print("the sizing alone on 2 threads: {:.2f}x one thread\n",
               figures[0].best.wall / figures[2].best.wall);
    return 0;
}
