// How close a batch comes to the engine: the rows per second of `capillary-size --batch` (its
// reading, parsing, sizing and writing, a file in and a file out) beside the rows per second of
// the same rows sized alone (the typing and Calculate checks, the sizing and the result texts,
// the rows already split into their fields) and of the sizing march alone (on the rows past
// their checks, checked beforehand), on one thread and on two, in the same run.
// Each figure is the best of several rounds, taken in turn, so that other load on the machine
// weighs on both alike.
// Usage: capillary-batch-bench [ROWS] [ROUNDS] [CAPILLARY-SIZE...]   (default 100000 rows, 5
// rounds); each capillary-size named is timed too, as a process, to set builds side by side.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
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

// `count` pieces of work on `threads` threads, which take blocks of them in turn; `work(i)`
// does the ith and gives a figure that keeps it from being optimised away.
template <typename Work>
Seconds onThreads(std::size_t count, int threads, Work work) {
    constexpr std::size_t kBlock = 256;
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> figures{0};
    const auto loop = [&] {
        std::size_t mine = 0;
        for (;;) {
            const std::size_t first = next.fetch_add(kBlock);
            if (first >= count) break;
            for (std::size_t i = first; i < std::min(first + kBlock, count); ++i) mine += work(i);
        }
        figures += mine;
    };
    const Seconds seconds = timed([&] {
        std::vector<std::thread> pool;
        for (int t = 1; t < threads; ++t) pool.emplace_back(loop);
        loop();
        for (std::thread& thread : pool) thread.join();
    });
    if (figures.load() == 0) std::abort();
    return seconds;
}

// The rows as the Calculate command takes them, from their texts to the result texts: the
// typing and Calculate checks, the sizing march and the formatting of its results.
Seconds sizingAlone(const std::vector<InputTexts>& designs, int threads) {
    return onThreads(designs.size(), threads, [&](std::size_t i) {
        const SizingRun run =
            runSizing(designs[i], UnitSystem::English, InputSource::BatchRow, false);
        return run.outputs ? run.outputs->length.size() : std::size_t{1};
    });
}

// The sizing march alone, on the rows whose checks pass, checked beforehand.
struct CheckedDesign {
    DesignCase design;
    Refrigerant refrigerant;
    double circuits;
};

std::vector<CheckedDesign> checked(const std::vector<InputTexts>& designs) {
    std::vector<CheckedDesign> result;
    for (const InputTexts& texts : designs) {
        const SizingRun run = runSizing(texts, UnitSystem::English, InputSource::BatchRow, false);
        if (!run.designChecked()) continue;
        result.push_back({run.request.designCase, findRefrigerant(run.request.texts.refrigerant),
                          run.request.circuits});
    }
    return result;
}

Seconds marchAlone(const std::vector<CheckedDesign>& designs, int threads) {
    return onThreads(designs.size(), threads, [&](std::size_t i) {
        const CheckedDesign& d = designs[i];
        return SizeCapillary(d.design, d.refrigerant, d.circuits) ? std::size_t{2} : std::size_t{1};
    });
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

// `program --batch input --jobs N`, its output to the file `output`: another build of
// capillary-size, to set against this one in the same run.
Seconds program(const char* path, const std::string& input, const std::string& output, int jobs) {
    const std::string jobsText = std::to_string(jobs);
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    if (child == 0) {
        const int out = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(out, STDOUT_FILENO);
        ::dup2(null, STDERR_FILENO);
        ::execl(path, path, "--batch", input.c_str(), "--jobs", jobsText.c_str(), nullptr);
        ::_exit(127);
    }
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!WIFEXITED(status) || WEXITSTATUS(status) == 127) {
        std::fprintf(stderr, "capillary-batch-bench: %s did not run\n", path);
        std::exit(1);
    }
    const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return {wall, seconds(usage.ru_utime) + seconds(usage.ru_stime)};
}

}  // namespace

int main(int argc, char** argv) {
    const int rows = argc > 1 ? std::atoi(argv[1]) : 100000;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 5;
    if (rows <= 0 || rounds <= 0) {
        std::fputs("usage: capillary-batch-bench [ROWS] [ROUNDS] [CAPILLARY-SIZE...]\n", stderr);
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

    const std::vector<CheckedDesign> marches = checked(designs);
    enum class Work { March, Sizing, Batch, Program };
    struct Figure {
        const char* what;
        Work work;
        int threads;
        Seconds best;  // each the least of the rounds
    };
    std::vector<Figure> figures = {
        {"march alone", Work::March, 1, {}},   {"sizing alone", Work::Sizing, 1, {}},
        {"batch", Work::Batch, 1, {}},         {"march alone", Work::March, 2, {}},
        {"sizing alone", Work::Sizing, 2, {}}, {"batch", Work::Batch, 2, {}}};
    for (int i = 3; i < argc; ++i) {
        for (const int threads : {1, 2}) figures.push_back({argv[i], Work::Program, threads, {}});
    }
    for (int round = 0; round < rounds; ++round) {
        for (Figure& f : figures) {
            const Seconds s = f.work == Work::Program  ? program(f.what, input, output, f.threads)
                              : f.work == Work::Batch  ? batch(input, output, f.threads, summaries)
                              : f.work == Work::Sizing ? sizingAlone(designs, f.threads)
                                                       : marchAlone(marches, f.threads);
            f.best = {std::min(f.best.wall, s.wall), std::min(f.best.cpu, s.cpu)};
        }
    }
    std::fclose(summaries);
    ::unlink(input.c_str());
    ::unlink(output.c_str());

    fmt::print(
        "{} rows ({} past their checks), best of {} rounds; wall time, then processor time "
        "of all threads per row\n",
        rows, marches.size(), rounds);
    for (const Figure& f : figures) {
        fmt::print("{:>12} on {} thread{}: {:7.3f} s, {:7.0f} rows/s; {:5.2f} us/row", f.what,
                   f.threads, f.threads == 1 ? " " : "s", f.best.wall, rows / f.best.wall,
                   1e6 * f.best.cpu / rows);
        if (f.work == Work::Program) {
            const Seconds& alone = figures[f.threads == 1 ? 1 : 4].best;
            fmt::print(" ({:.0f} % of the sizing alone)", 100 * alone.wall / f.best.wall);
        }
        fmt::print("\n");
    }
    for (int i = 0; i < 6; i += 3) {
        const Seconds& march = figures[i].best;
        const Seconds& alone = figures[i + 1].best;
        const Seconds& batch = figures[i + 2].best;
        fmt::print(
            "batch on {} thread{}: {:3.0f} % of the rate of the sizing alone ({:3.0f} % of its "
            "processor time per row), {:3.0f} % of the march alone ({:3.0f} %)\n",
            figures[i].threads, figures[i].threads == 1 ? " " : "s", 100 * alone.wall / batch.wall,
            100 * alone.cpu / batch.cpu, 100 * march.wall / batch.wall,
            100 * march.cpu / batch.cpu);
    }
    fmt::print("the sizing alone on 2 threads: {:.2f}x one thread\n",
               figures[1].best.wall / figures[4].best.wall);
    return 0;
}
