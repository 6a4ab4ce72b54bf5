#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>

#include "batch_row.h"
#include "engine/core/units.h"
#include "exit_codes.h"

namespace capillary::cli {

// Reads whatever input is available now, blocking only while there is none: the number of
// bytes put into `buffer`, 0 at the end of the input, -1 (errno saying why) when it cannot be
// read.
using ByteSource = std::function<std::ptrdiff_t(char* buffer, std::size_t size)>;

// Writes some of `size` bytes: how many were written, or -1 (errno saying why) when none can be.
using ByteSink = std::function<std::ptrdiff_t(const char* data, std::size_t size)>;

// No design row comes near this many bytes; a longer row is refused unread, so that memory stays
// bounded whatever the input.
inline constexpr std::size_t kMaxBatchRowBytes = 64 * 1024;

struct BatchSettings {
    UnitSystem defaultUnit = UnitSystem::English;  // for rows without a units value
    int jobs = 1;                                  // threads sizing rows; 1 runs on this one
    bool flushAsSized = false;  // rows appear at once (a pipe or terminal), not when buffers fill
    // Shows a progress line on the error stream against this many input bytes.
    std::optional<std::uintmax_t> progressOfBytes;
    std::string inputName = "the batch input";  // what a read failure names
    RowSizer sizer = runSizing;                 // a stand-in only in tests
};

// Sizes a CSV stream of designs, one output row per input row and in their order, in bounded
// memory. The header names the columns (any order, any letter case): refrigerant, capacity,
// evaporating, condensing, subcooling, max_dp, circuits, and optionally units (ip/si) and
// superheat; other columns pass through. A row whose inputs are rejected, that is longer than
// kMaxBatchRowBytes, or that finds no bore carries the message in its error column and the
// batch goes on. Input that is not CSV text (a NUL byte, a stray quote) stops the run, and so
// does the first write that fails. A summary of the rows written ends every run on `err`.
// Returns 0 when every row was sized, 2 when some found no bore and none was rejected, 1 when a
// row was rejected or the run stopped.
ExitCode runBatch(const ByteSource& in, const ByteSink& out, std::FILE* err,
                  const BatchSettings& settings);

}  // namespace capillary::cli
