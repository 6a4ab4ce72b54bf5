// libFuzzer target for the batch's CSV reader. The first byte chooses how many bytes each read
// hands out; the rest is the input. Any input must be read without a crash, hang or undefined
// behaviour, on one thread as on two with the same output, summary and exit code; the summary
// ends every run, and whatever the batch writes is CSV whose rows all have the width of its
// header row.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include <csv.h>

#include "batch.h"

namespace {

using namespace capillary::cli;

void require(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "batch CSV reader fuzzer: %s\n", what);
        std::abort();
    }
}

struct Run {
    ExitCode code;
    std::string out, err;
};

Run runOn(std::string_view input, std::size_t bytesPerRead, int jobs) {
    char* errData = nullptr;
    std::size_t errSize = 0;
    std::FILE* err = open_memstream(&errData, &errSize);
    std::string out;
    std::size_t at = 0;
    const ByteSource in = [&](char* buffer, std::size_t size) -> std::ptrdiff_t {
        const std::size_t n = std::min({bytesPerRead, size, input.size() - at});
        input.copy(buffer, n, at);
        at += n;
        return static_cast<std::ptrdiff_t>(n);
    };
    const ByteSink sink = [&](const char* data, std::size_t size) -> std::ptrdiff_t {
        out.append(data, size);
        return static_cast<std::ptrdiff_t>(size);
    };
    BatchSettings settings;
    settings.jobs = jobs;
    const ExitCode code = runBatch(in, sink, err, settings);
    std::fclose(err);
    Run run{code, std::move(out), std::string(errData, errSize)};
    std::free(errData);
    return run;
}

// The number of fields of each row of `csv`, read as the batch reads its input.
struct FieldCounts {
    std::size_t fields = 0;
    std::size_t first = 0;  // of the header row
    bool allAlike = true;
    std::size_t rows = 0;
};

void countField(void*, std::size_t, void* counts) { ++static_cast<FieldCounts*>(counts)->fields; }

void countRow(int, void* data) {
    auto* counts = static_cast<FieldCounts*>(data);
    if (counts->rows++ == 0) counts->first = counts->fields;
    counts->allAlike = counts->allAlike && counts->fields == counts->first;
    counts->fields = 0;
}

int noBlanks(unsigned char) { return 0; }

bool isCsvOfOneWidth(const std::string& text) {
    csv_parser parser{};
    csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI);
    csv_set_space_func(&parser, noBlanks);
    FieldCounts counts;
    bool ok =
        csv_parse(&parser, text.data(), text.size(), countField, countRow, &counts) == text.size();
    ok = ok && csv_fini(&parser, countField, countRow, &counts) == 0;
    csv_free(&parser);
    return ok && counts.allAlike;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::size_t bytesPerRead = 1 + data[0] % 64;
    const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);

    const Run one = runOn(input, bytesPerRead, 1);
    const Run two = runOn(input, 1 << 16, 2);
    require(one.out == two.out, "two threads write other rows than one");
    require(one.err == two.err, "two threads end with another summary than one");
    require(one.code == two.code, "two threads exit otherwise than one");
    require(one.code == kSized || one.code == kNoBore || one.code == kInputRejected,
            "an exit code a batch never gives");

    const std::size_t lastLine = one.err.rfind('\n', one.err.size() - 2);
    const std::string summary = one.err.substr(lastLine == std::string::npos ? 0 : lastLine + 1);
    require(summary.find(" sized, ") != std::string::npos && summary.ends_with(" rejected\n"),
            "the run does not end with its summary");
    require(isCsvOfOneWidth(one.out), "the output is not CSV of the header's width");
    return 0;
}
