#include "batch.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace capillary::cli {
namespace {

struct BatchResult {
    ExitCode code;
    std::string out, err;
};

// Hands out `input` a few bytes per read, so rows and lines arrive split across reads.
ByteSource trickle(const std::string& input, std::size_t bytesPerRead = 7) {
    return [input, at = std::size_t{0}, bytesPerRead](char* buffer,
                                                      std::size_t size) mutable -> std::ptrdiff_t {
        const std::size_t n = std::min({bytesPerRead, size, input.size() - at});
        input.copy(buffer, n, at);
        at += n;
        return static_cast<std::ptrdiff_t>(n);
    };
}

// Keeps what is written in `text`.
ByteSink into(std::string& text) {
    return [&text](const char* data, std::size_t size) -> std::ptrdiff_t {
        text.append(data, size);
        return static_cast<std::ptrdiff_t>(size);
    };
}

// Runs a batch over in-memory streams.
BatchResult runOn(const ByteSource& in, const BatchSettings& settings = {},
                  const ByteSink* sink = nullptr) {
    char* errData = nullptr;
    std::size_t errSize = 0;
    std::FILE* err = open_memstream(&errData, &errSize);
    std::string out;
    const ExitCode code = runBatch(in, sink ? *sink : into(out), err, settings);
    std::fclose(err);
    BatchResult result{code, out, std::string(errData, errSize)};
    std::free(errData);
    return result;
}

BatchResult runOn(const std::string& input, UnitSystem unit = UnitSystem::English) {
    BatchSettings settings;
    settings.defaultUnit = unit;
    return runOn(trickle(input), settings);
}

const std::string kHeader =
    "refrigerant,capacity,evaporating,condensing,subcooling,max_dp,circuits";
const std::string kOutputHeader =
    "line_size,velocity,length,total_pressure_drop,actual_pressure_drop,error";

TEST(Batch, SizesEveryRowAndKeepsGoingPastBadOnes) {
    const BatchResult r = runOn(
        "id,circuits,max_dp,subcooling,condensing,evaporating,capacity,refrigerant,units\n"
        "a,1,10,10,110,40,1,R22,\n"
        "b,1,2,5,45,5,3.5,R22,si\n"
        "c,1,1,10,120,40,10,R22,ip\n"
        "d,0,10,10,110,40,1,R22,\n"
        "e,1,10\n"
        "f,1,10,10,110,40,1,R22,kelvin\n"
        "\"g,h\",1,10,10,110,40,1,R22,\n"
        "i,1,10,10,110,40,12,R22,\n"
        "j,1,10,10,110,40,1,R22,,extra\n");
    EXPECT_EQ(r.code, kInputRejected);
    EXPECT_EQ(r.err, "9 rows: 3 sized, 1 no bore, 5 rejected\n");
    EXPECT_EQ(r.out,
              "id,circuits,max_dp,subcooling,condensing,evaporating,capacity,refrigerant,units,"
              "line_size,velocity,length,total_pressure_drop,actual_pressure_drop,error\n"
              "a,1,10,10,110,40,1,R22,,0.09,15.86,22.1,130,5.9,\n"
              "b,1,2,5,45,5,3.5,R22,si,0.09,4.91,7137,10,1.4,\n"
              "c,1,1,10,120,40,10,R22,ip,,,,,,There is not any pipe size with this data.\n"
              "d,0,10,10,110,40,1,R22,,,,,,,circuits 0: Data is not complete. \n"
              "e,1,10,,,,,,,,,,,,the row has 3 fields; the header has 9\n"
              "f,1,10,10,110,40,1,R22,kelvin,,,,,,units kelvin: not ip or si\n"
              "\"g,h\",1,10,10,110,40,1,R22,,0.09,15.86,22.1,130,5.9,\n"
              "i,1,10,10,110,40,12,R22,,,,,,,"
              "\"capacity 12: above 10 tons, the largest capacity (Valid Range Is 1 to 10 Ton)\"\n"
              "j,1,10,10,110,40,1,R22,,,,,,,the row has 10 fields; the header has 9\n");
}

std::string fileText(const std::string& name) {
    std::ifstream file(std::string(CAPILLARY_BATCH_GOLDEN_DIR) + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The output of a table of designs (every refrigerant, both unit systems, each kind of row
// error, quoted fields, CR LF line ends) stays byte for byte what it was, on one thread and on
// two, whatever the reads' sizes.
TEST(Batch, OutputOfTheDesignTableStaysAsItWas) {
    const std::string input = fileText("designs.csv");
    ASSERT_FALSE(input.empty());
    struct Case {
        UnitSystem unit;
        const char* golden;
        const char* summary;
    };
    const Case cases[] = {
        {UnitSystem::English, "designs.ip.out.csv", "48 rows: 23 sized, 2 no bore, 23 rejected\n"},
        {UnitSystem::Metric, "designs.si.out.csv", "48 rows: 8 sized, 0 no bore, 40 rejected\n"},
    };
    for (const Case& c : cases) {
        const std::string expected = fileText(c.golden);
        for (const int jobs : {1, 2}) {
            for (const std::size_t bytesPerRead : {std::size_t{5}, std::size_t{1} << 16}) {
                BatchSettings settings;
                settings.defaultUnit = c.unit;
                settings.jobs = jobs;
                const BatchResult r = runOn(trickle(input, bytesPerRead), settings);
                EXPECT_EQ(r.code, kInputRejected);
                EXPECT_EQ(r.out, expected) << c.golden << ", jobs " << jobs;
                EXPECT_EQ(r.err, c.summary) << c.golden << ", jobs " << jobs;
            }
        }
    }
}

// 64-bit FNV-1a, to compare a large output with the one it must equal without keeping it.
std::uint64_t fnv1a(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const char c : bytes) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3;
    }
    return hash;
}

// Design rows over every refrigerant and the whole range of every field, in both unit
// systems, with a share of rows that are rejected, made the same way on every run.
std::string generatedDesigns(int rows) {
    const char* refrigerants[] = {"R22",  "R134a", "R407C",   "R404A", "R600a",
                                  "R290", "R32",   "R1234yf", "R410A", "R507A"};
    std::string text =
        "refrigerant,capacity,evaporating,condensing,superheat,subcooling,max_dp,"
        "circuits,units,id\n";
    std::uint32_t state = 12345;
    const auto next = [&state](std::uint32_t range) {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) % range;
    };
    for (int i = 0; i < rows; ++i) {
        const bool si = next(3) == 0;
        text += refrigerants[next(10)];
        text += "," + std::to_string(next(1100) / 100.0).substr(0, next(2) ? 4 : 3);
        text += "," + std::to_string(static_cast<int>(next(si ? 54 : 97)) - 41);
        text += "," + std::to_string((si ? 24 : 78) + static_cast<int>(next(si ? 43 : 74)));
        text += "," + std::to_string(next(4));
        text += "," + std::to_string(next(si ? 12 : 22));
        text += "," + std::to_string(next(160) / 10.0).substr(0, 3);
        text += "," + std::to_string(1 + next(6));
        text += si ? ",si," : ",,";
        text += std::to_string(i) + "\n";
    }
    return text;
}

// A large generated batch writes exactly what it did, on one thread and on two.
TEST(Batch, OutputOfManyGeneratedDesignsStaysAsItWas) {
    const std::string input = generatedDesigns(30000);
    for (const int jobs : {1, 2}) {
        BatchSettings settings;
        settings.jobs = jobs;
        const BatchResult r = runOn(trickle(input, 50000), settings);
        EXPECT_EQ(r.err, "30000 rows: 23800 sized, 1950 no bore, 4250 rejected\n")
            << "jobs " << jobs;
        EXPECT_EQ(r.out.size(), 2068164u) << "jobs " << jobs;
        EXPECT_EQ(fnv1a(r.out), 12250319820796526206u) << "jobs " << jobs;
    }
}

// Every row error names its column and value, as the typing checks' do, before the message of
// the Calculate command.
TEST(Batch, RowErrorsNameTheirColumn) {
    struct Case {
        std::string row;
        const char* error;
    };
    const Case cases[] = {
        {",1,40,110,10,10,1", "\"refrigerant \"\"\"\": Data is not complete. \""},
        {"R22,,40,110,10,10,1", "\"capacity \"\"\"\": Data is not complete. \""},
        {"R22,0,40,110,10,10,1", "capacity 0: Data is not complete. "},
        {"R22,1,40,110,10,.,1", "max_dp .: Data is not complete. "},
        {"R22,1,40,110,10,10,", "\"circuits \"\"\"\": Data is not complete. \""},
        {"R22,1,40,110,10,10,0", "circuits 0: Data is not complete. "},
        {"R22,1,40,79.9,10,10,1",
         "condensing 79.9: Valid Range Is 80 to 150 F.please insert correct data. "},
        {"R22,1,-,110,10,10,1", "evaporating -: Data is not complete. "},
    };
    for (const Case& c : cases) {
        const BatchResult r = runOn(kHeader + "\n" + c.row + "\n");
        EXPECT_EQ(r.out, kHeader + "," + kOutputHeader + "\n" + c.row + ",,,,,," + c.error + "\n")
            << c.row;
    }
}

// 0 when every row is sized, 2 when some find no bore and none is rejected, 1 otherwise.
TEST(Batch, ExitStatusAndSummarySayHowTheRowsWent) {
    struct Case {
        std::string rows;
        ExitCode code;
        const char* summary;
    };
    const Case cases[] = {
        {"R22,1,40,110,10,10,1\n", kSized, "1 row: 1 sized, 0 no bore, 0 rejected\n"},
        {"R22,1,40,110,10,10,1\nR22,10,40,120,10,1,1\n", kNoBore,
         "2 rows: 1 sized, 1 no bore, 0 rejected\n"},
        {"R22,10,40,120,10,1,1\nR22,1,40,110,10,10,0\n", kInputRejected,
         "2 rows: 0 sized, 1 no bore, 1 rejected\n"},
        {"", kSized, "0 rows: 0 sized, 0 no bore, 0 rejected\n"},
    };
    for (const Case& c : cases) {
        const BatchResult r = runOn(kHeader + "\n" + c.rows);
        EXPECT_EQ(r.code, c.code) << c.rows;
        EXPECT_EQ(r.err, c.summary) << c.rows;
    }
}

TEST(Batch, HeaderNamesMatchWithoutCaseOrBlanks) {
    const BatchResult r = runOn(
        "\xEF\xBB\xBF\"Refrigerant\", capacity ,EVAPORATING,Condensing,subcooling,Max_DP,"
        "circuits,Units,Superheat\r\n"
        "R22,3.5,5,45,5,2,1,SI,\r\n"
        "R22,1,40,110,10,10,1, Ip ,\r\n");
    EXPECT_EQ(r.code, kSized) << r.err;
    EXPECT_EQ(r.out,
              "Refrigerant, capacity ,EVAPORATING,Condensing,subcooling,Max_DP,circuits,Units,"
              "Superheat," +
                  kOutputHeader +
                  "\n"
                  "R22,3.5,5,45,5,2,1,SI,,0.09,4.91,7137,10,1.4,\n"
                  "R22,1,40,110,10,10,1, Ip ,,0.09,15.86,22.1,130,5.9,\n");
}

TEST(Batch, DefaultUnitsForRowsWithoutTheirOwn) {
    const BatchResult r = runOn(kHeader + "\nR22,3.5,5,45,5,2,1\n", UnitSystem::Metric);
    EXPECT_EQ(r.code, kSized);
    EXPECT_NE(r.out.find("R22,3.5,5,45,5,2,1,0.09,4.91,7137,10,1.4,\n"), std::string::npos);
}

// Rows keep their order whatever thread sized them.
TEST(Batch, ManyThreadsWriteWhatOneWrites) {
    std::string input = kHeader + ",id\n";
    for (int i = 0; i < 3000; ++i) {
        input += "R22," + std::to_string(i % 10 + 1) + ",40," + std::to_string(80 + i % 71) +
                 ",10," + std::to_string(i % 15 + 1) + ",1," + std::to_string(i) + "\n";
    }
    BatchSettings one, four;
    four.jobs = 4;
    const BatchResult single = runOn(trickle(input, 4096), one);
    const BatchResult parallel = runOn(trickle(input, 4096), four);
    EXPECT_EQ(single.code, parallel.code);
    EXPECT_EQ(single.err, parallel.err);
    EXPECT_EQ(single.out, parallel.out);
    EXPECT_EQ(std::count(parallel.out.begin(), parallel.out.end(), '\n'), 3001);
}

TEST(Batch, RefusesStreamsItCannotRead) {
    struct Case {
        std::string input;
        const char* message;
    };
    const char* none = "0 rows: 0 sized, 0 no bore, 0 rejected\n";
    const Case cases[] = {
        {"", "capillary-size: the batch input has no header row\n"},
        {"refrigerant,capacity\nR22,1\n",
         "capillary-size: the header lacks the column evaporating\n"},
        {kHeader + ",Capacity\n", "capillary-size: the header names the column capacity twice\n"},
        {kHeader + ", Velocity\nR22,1,40,110,10,10,1,x\n",
         "capillary-size: the header's column  Velocity has the name of an output column\n"},
        {kHeader + "\nR22,1,40,110,10,10,1\nR22,\"1\"x,40\n",
         "capillary-size: line 3: malformed CSV (error parsing data while strict checking "
         "enabled)\n1 row: 1 sized, 0 no bore, 0 rejected\n"},
        {kHeader + "\n\"R22,1\n",
         "capillary-size: line 2: malformed CSV (error parsing data while strict checking "
         "enabled)\n"},
    };
    for (const auto& [input, message] : cases) {
        const BatchResult r = runOn(input);
        EXPECT_EQ(r.code, kInputRejected) << input;
        // The summary ends every run, a refused one too.
        const std::string expected = message;
        EXPECT_EQ(r.err, expected.ends_with(" rejected\n") ? expected : expected + none) << input;
    }
    // A header that refuses the run stops it before any row is written.
    EXPECT_EQ(runOn(kHeader + ",error\nR22,1,40,110,10,10,1,x\n").out, "");
    BatchSettings named;
    named.inputName = "designs";
    const BatchResult unreadable = runOn(
        [](char*, std::size_t) -> std::ptrdiff_t {
            errno = EISDIR;
            return -1;
        },
        named);
    EXPECT_EQ(unreadable.code, kInputRejected);
    EXPECT_EQ(unreadable.err,
              "capillary-size: cannot read designs: Is a directory\n" + std::string(none));
}

// `unit` repeated `count` times between a prefix and a suffix, made as it is read, so that a
// test can feed more than it could hold; `read` counts the bytes handed out.
ByteSource generated(std::string prefix, std::string unit, std::size_t count, std::string suffix,
                     std::size_t* read = nullptr) {
    return [prefix = std::move(prefix), unit = std::move(unit), count, suffix = std::move(suffix),
            read, at = std::size_t{0}](char* buffer, std::size_t size) mutable -> std::ptrdiff_t {
        const std::size_t middle = unit.size() * count;
        const std::size_t total = prefix.size() + middle + suffix.size();
        std::size_t n = 0;
        for (; n < size && at < total; ++n, ++at) {
            if (at < prefix.size()) {
                buffer[n] = prefix[at];
            } else if (at < prefix.size() + middle) {
                buffer[n] = unit[(at - prefix.size()) % unit.size()];
            } else {
                buffer[n] = suffix[at - prefix.size() - middle];
            }
        }
        if (read) *read += n;
        return static_cast<std::ptrdiff_t>(n);
    };
}

const std::string kSizedRow = "R22,1,40,110,10,10,1";
const std::string kSizedOutput = kSizedRow + ",0.09,15.86,22.1,130,5.9,\n";

// The sizing of a row fails in a way no check foresaw: a design of 2 tons throws as a
// saturation table that cannot be built does, one of 3 tons throws something that is no
// exception at all.
SizingRun sizingThatFails(InputTexts texts, UnitSystem unit, InputSource source, bool bores) {
    if (texts.capacity == "2") throw std::runtime_error("saturation table: a node did not solve");
    if (texts.capacity == "3") throw 3;
    return runSizing(std::move(texts), unit, source, bores);
}

// Whatever thread sizes it, a row whose sizing fails becomes that row's error; the batch goes
// on.
TEST(Batch, ARowWhoseSizingFailsCarriesTheReason) {
    const std::string input = kHeader + "\n" + kSizedRow + "\nR22,2,40,110,10,10,1\n" +
                              "R22,3,40,110,10,10,1\n" + kSizedRow + "\n";
    for (const int jobs : {1, 2}) {
        BatchSettings settings;
        settings.jobs = jobs;
        settings.sizer = sizingThatFails;
        const BatchResult r = runOn(trickle(input), settings);
        EXPECT_EQ(r.code, kInputRejected);
        EXPECT_EQ(r.err, "4 rows: 2 sized, 0 no bore, 2 rejected\n") << "jobs " << jobs;
        EXPECT_EQ(r.out, kHeader + "," + kOutputHeader + "\n" + kSizedOutput +
                             "R22,2,40,110,10,10,1,,,,,,the row could not be sized: saturation "
                             "table: a node did not solve\n"
                             "R22,3,40,110,10,10,1,,,,,,the row could not be sized: an unknown "
                             "failure\n" +
                             kSizedOutput)
            << "jobs " << jobs;
    }
}

// A row longer than any design row is a row error that names its line; the rows after it are
// sized as usual. Its fields are never held, however long it is.
TEST(Batch, RowsLongerThanTheLimitAreRefusedByTheirLine) {
    const std::string longLine(40000, ',');  // two of them are too long for one row
    const std::string refused = ",,,,,,,,,,,,line 3: the row is longer than 65536 bytes\n";
    struct Case {
        const char* what;
        ByteSource input;
        std::string out, err;
    };
    const Case cases[] = {
        {"a line of commas",
         generated(kHeader + "\n" + kSizedRow + "\n", ",", 70000, "\n" + kSizedRow + "\n"),
         kSizedOutput + refused + kSizedOutput, "3 rows: 2 sized, 0 no bore, 1 rejected\n"},
        {"a last line without its end",
         generated(kHeader + "\n" + kSizedRow + "\n", "x", 70000, ""), kSizedOutput + refused,
         "2 rows: 1 sized, 0 no bore, 1 rejected\n"},
        {"a quoted field over several lines",
         trickle(kHeader + "\n" + kSizedRow + "\n\"" + longLine + "\n" + longLine + "\"\n" +
                     kSizedRow + "\n",
                 4096),
         kSizedOutput + refused + kSizedOutput, "3 rows: 2 sized, 0 no bore, 1 rejected\n"},
        {"a row just within the limit",
         generated(kHeader + ",note\n" + kSizedRow + ",", "x", kMaxBatchRowBytes - 22, "\n"),
         kSizedRow + "," + std::string(kMaxBatchRowBytes - 22, 'x') + ",0.09,15.86,22.1,130,5.9,\n",
         "1 row: 1 sized, 0 no bore, 0 rejected\n"},
    };
    for (const Case& c : cases) {
        const BatchResult r = runOn(c.input);
        const std::size_t header = r.out.find('\n') + 1;
        EXPECT_EQ(r.out.substr(header), c.out) << c.what;
        EXPECT_EQ(r.err, c.err) << c.what;
    }
    const BatchResult header = runOn(generated("refrigerant,", "x", 70000, "\n"));
    EXPECT_EQ(header.code, kInputRejected);
    EXPECT_EQ(header.err,
              "capillary-size: line 1: the header row is longer than 65536 bytes\n"
              "0 rows: 0 sized, 0 no bore, 0 rejected\n");
}

// No text holds a NUL byte: input that does is binary and stops the run where it starts, however
// much of it would follow.
TEST(Batch, NulBytesAreMalformedInput) {
    struct Case {
        const char* what;
        std::string prefix;
        const char* err;
    };
    const Case cases[] = {
        {"nothing but NUL bytes", "",
         "capillary-size: line 1: malformed CSV (a NUL byte)\n"
         "0 rows: 0 sized, 0 no bore, 0 rejected\n"},
        {"NUL bytes after a row", kHeader + "\n" + kSizedRow + "\nR22,",
         "capillary-size: line 3: malformed CSV (a NUL byte)\n"
         "1 row: 1 sized, 0 no bore, 0 rejected\n"},
    };
    const std::size_t endless = std::size_t{1} << 34;  // 16 GiB: far more than is ever read
    for (const Case& c : cases) {
        std::size_t read = 0;
        const BatchResult r = runOn(generated(c.prefix, std::string(1, '\0'), endless, "", &read));
        EXPECT_EQ(r.code, kInputRejected) << c.what;
        EXPECT_EQ(r.err, c.err) << c.what;
        EXPECT_LT(read, std::size_t{1} << 20) << c.what;
    }
}

// The largest resident size of this process so far, in KiB.
long peakKib() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

TEST(Batch, MemoryStaysBoundedOnLongLines) {
    const long before = peakKib();
    BatchSettings settings;
    settings.jobs = 2;
    const BatchResult r = runOn(
        generated(kHeader + "\n" + kSizedRow + "\n", ",", std::size_t{200} << 20, "\n"), settings);
    EXPECT_EQ(r.err, "2 rows: 1 sized, 0 no bore, 1 rejected\n");
    EXPECT_LT(peakKib() - before, 32 * 1024) << "KiB more at the peak";
}

// Output that cannot be written stops the batch at the first failed write; the summary counts
// the rows whose whole line was written, and nothing more is read.
TEST(Batch, StopsAtTheFirstFailedWrite) {
    const std::string header = kHeader + "," + kOutputHeader + "\n";
    struct Case {
        const char* what;
        std::size_t room;  // bytes the output takes before writing fails
        int error;
        std::size_t jobs;
        const char* err;
    };
    const Case cases[] = {
        {"a full disk at once", 0, ENOSPC, 1,
         "capillary-size: cannot write the output: No space left on device\n"
         "0 rows: 0 sized, 0 no bore, 0 rejected\n"},
        {"a file-size limit inside the third row", header.size() + 2 * kSizedOutput.size() + 5,
         EFBIG, 1,
         "capillary-size: cannot write the output: File too large\n"
         "2 rows: 2 sized, 0 no bore, 0 rejected\n"},
        {"a full disk after a thousand rows, sized on four threads",
         header.size() + 1000 * kSizedOutput.size(), ENOSPC, 4,
         "capillary-size: cannot write the output: No space left on device\n"
         "1000 rows: 1000 sized, 0 no bore, 0 rejected\n"},
    };
    for (const Case& c : cases) {
        std::string written;
        const ByteSink sink = [&](const char* data, std::size_t size) -> std::ptrdiff_t {
            const std::size_t n = std::min(size, c.room - written.size());
            if (n == 0) {
                errno = c.error;
                return -1;
            }
            written.append(data, n);
            return static_cast<std::ptrdiff_t>(n);
        };
        std::size_t read = 0;
        BatchSettings settings;
        settings.jobs = static_cast<int>(c.jobs);
        settings.flushAsSized = true;
        const BatchResult r =
            runOn(generated(kHeader + "\n", kSizedRow + "\n", std::size_t{1} << 30, "", &read),
                  settings, &sink);
        EXPECT_EQ(r.code, kInputRejected) << c.what;
        EXPECT_EQ(r.err, c.err) << c.what;
        EXPECT_LT(read, std::size_t{64} << 20) << c.what;
    }
}
}  // namespace
}  // namespace capillary::cli
