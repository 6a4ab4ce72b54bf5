#include "batch.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <csv.h>
#include <fmt/core.h>

#include "batch_header.h"
#include "batch_progress.h"
#include "batch_row.h"
#include "io/csv_text.h"
#include "ordered_pipeline.h"
#include "stream_print.h"

namespace capillary::cli {
namespace {

constexpr std::size_t kReadSize = 1 << 16;
// Rows are sized in chunks, so that threads meet once per chunk and not once per row; a chunk
// also ends once its rows hold this many bytes, so that long rows do not multiply the memory.
constexpr std::size_t kRowsPerChunk = 256;
constexpr std::size_t kChunkBytes = 1 << 20;
// Output is written in blocks of about this size, unless each row is to appear at once.
constexpr std::size_t kWriteSize = 1 << 16;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

using Chunk = std::vector<BatchRowInput>;
using Outcomes = std::array<std::uintmax_t, 3>;  // rows by RowOutcome

// Where each row's output line ends in a chunk's text, and what became of the row.
struct RowEnd {
    std::size_t end;
    RowOutcome outcome;
};

struct ChunkOutput {
    std::string text;
    std::vector<RowEnd> rows;
};

std::string summary(const Outcomes& outcomes) {
    const std::uintmax_t rows = outcomes[0] + outcomes[1] + outcomes[2];
    return fmt::format("{} {}: {} sized, {} no bore, {} rejected", rows, rows == 1 ? "row" : "rows",
                       outcomes[0], outcomes[1], outcomes[2]);
}

// The memory a row's fields take, roughly.
std::size_t bytesOf(const BatchRowInput& row) {
    std::size_t bytes = sizeof row;
    for (const std::string& field : row.fields) bytes += sizeof field + field.capacity();
    return bytes;
}

// The output on its way out: rows count as written only once their whole line has been, and the
// first failed write ends all writing.
class BatchOutput {
  public:
    explicit BatchOutput(const ByteSink& sink) : sink_(sink) {}

    void add(std::string_view text) { buffer_ += text; }

    void add(const ChunkOutput& chunk) {
        for (const RowEnd& row : chunk.rows) {
            marks_.push_back({written_ + buffer_.size() + row.end, row.outcome});
        }
        buffer_ += chunk.text;
    }

    // Writes what is held: all of it when `everything`, else only once a block is full.
    void write(bool everything) {
        if (failed() || (!everything && buffer_.size() < kWriteSize)) return;
        std::size_t done = 0;
        while (done < buffer_.size()) {
            const std::ptrdiff_t n = sink_(buffer_.data() + done, buffer_.size() - done);
            if (n <= 0) {
                error_ = n < 0 && errno != 0 ? errno : EIO;
                break;
            }
            done += static_cast<std::size_t>(n);
            count(written_ + done);
        }
        written_ += done;
        buffer_.clear();
        if (failed()) marks_.clear();
    }

    bool failed() const { return error_ != 0; }
    int error() const { return error_; }
    const Outcomes& outcomes() const { return outcomes_; }
    std::uintmax_t rowsWritten() const { return outcomes_[0] + outcomes_[1] + outcomes_[2]; }

  private:
    void count(std::size_t writtenUpTo) {
        while (!marks_.empty() && marks_.front().end <= writtenUpTo) {
            ++outcomes_[static_cast<std::size_t>(marks_.front().outcome)];
            marks_.pop_front();
        }
    }

    struct Mark {
        std::size_t end;  // offset in the whole output
        RowOutcome outcome;
    };

    const ByteSink& sink_;
    std::string buffer_;
    std::deque<Mark> marks_;
    std::size_t written_ = 0;
    Outcomes outcomes_{};
    int error_ = 0;
};

// Turns the parsed rows into output: the header at once, the design rows through the
// pipeline in chunks.
class BatchRun {
  public:
    BatchRun(const ByteSink& out, std::FILE* err, const BatchSettings& settings)
        : output_(out),
          settings_(settings),
          pipeline_(
              settings.jobs, 2 * static_cast<std::size_t>(settings.jobs) + 2,
              [this](Chunk& chunk) { return sizeChunk(chunk); },
              [this](ChunkOutput& output, bool moreReady) { deliver(output, moreReady); }) {
        if (settings.progressOfBytes) progress_.emplace(err, *settings.progressOfBytes);
    }

    void addField(std::string_view text) {
        // Fields past the header's width make the row wrong whatever they hold: only counted.
        if (!header_ || row_.fields.size() <= header_->width()) row_.fields.emplace_back(text);
        ++row_.fieldCount;
    }

    void setLine(long line) { line_ = line; }
    long lastRowLine() const { return lastRowLine_; }
    std::uintmax_t rowsEnded() const { return rowsEnded_; }

    void endRow() {
        lastRowLine_ = line_;
        ++rowsEnded_;
        if (!stopped()) {
            if (!header_) {
                readHeader();
            } else {
                add(std::move(row_));
            }
        }
        startRow();
    }

    // A row longer than any design row: refused by its line, its fields dropped.
    void addTooLongRow(long line) {
        BatchRowInput row;
        row.line = line;
        row.tooLong = true;
        add(std::move(row));
        startRow();
    }

    void submitChunk() {
        if (chunk_.empty()) return;
        pipeline_.submit(std::move(chunk_));
        chunk_.clear();
        chunkBytes_ = 0;
    }

    // Sizes whatever rows are left and waits until they are written.
    void finish() {
        submitChunk();
        pipeline_.finish();
        output_.write(true);
        if (progress_) progress_->clear();
    }

    void addBytesRead(std::size_t n) { bytesRead_ += n; }
    // A refused header or a failed write: nothing more is read.
    bool stopped() const { return !headerError_.empty() || writeFailed_.load(); }
    bool sawHeader() const { return header_.has_value(); }
    const std::string& headerError() const { return headerError_; }
    // Only after finish():
    const BatchOutput& output() const { return output_; }

  private:
    void startRow() { row_ = BatchRowInput{}; }

    void add(BatchRowInput row) {
        chunkBytes_ += bytesOf(row);
        chunk_.push_back(std::move(row));
        if (chunk_.size() == kRowsPerChunk || chunkBytes_ >= kChunkBytes) submitChunk();
    }

    void readHeader() {
        auto read = readBatchHeader(std::move(row_.fields));
        if (auto* error = std::get_if<std::string>(&read)) {
            headerError_ = std::move(*error);
            return;
        }
        header_ = std::move(std::get<BatchHeader>(read));
        std::string line;
        for (std::size_t i = 0; i < header_->width(); ++i) {
            appendCsvField(line, header_->names[i], i == 0);
        }
        for (std::string_view name : kOutputColumns) appendCsvField(line, name, false);
        line += '\n';
        output_.add(line);
        output_.write(settings_.flushAsSized);
        if (output_.failed()) writeFailed_ = true;
    }

    ChunkOutput sizeChunk(Chunk& chunk) const {
        ChunkOutput output;
        for (BatchRowInput& row : chunk) {
            const RowOutcome outcome =
                sizeBatchRow(*header_, row, settings_.defaultUnit, output.text);
            output.rows.push_back({output.text.size(), outcome});
        }
        return output;
    }

    void deliver(ChunkOutput& chunk, bool moreReady) {
        if (output_.failed()) return;  // nothing more is written after a failed write
        output_.add(chunk);
        output_.write(settings_.flushAsSized && !moreReady);
        if (output_.failed()) writeFailed_ = true;
        if (progress_) progress_->update(output_.rowsWritten(), bytesRead_.load());
    }

    BatchOutput output_;  // written by the delivering thread only, until finish()
    BatchSettings settings_;
    std::optional<BatchHeader> header_;
    std::string headerError_;
    BatchRowInput row_;
    Chunk chunk_;
    std::size_t chunkBytes_ = 0;
    long line_ = 0;         // the input line being parsed
    long lastRowLine_ = 0;  // the line on which the last complete row ended
    std::uintmax_t rowsEnded_ = 0;
    std::atomic<bool> writeFailed_{false};
    std::atomic<std::uintmax_t> bytesRead_{0};
    std::optional<BatchProgress> progress_;
    OrderedPipeline<Chunk, ChunkOutput> pipeline_;  // last: its threads use the members above
};

void onField(void* text, std::size_t length, void* run) {
    static_cast<BatchRun*>(run)->addField({static_cast<const char*>(text), length});
}

void onRowEnd(int, void* run) { static_cast<BatchRun*>(run)->endRow(); }

// Field texts are kept exactly as written; blanks belong to the value.
int noBlanks(unsigned char) { return 0; }

// Feeds the input to the CSV parser a line at a time, so that an error knows its line, and
// holds no more of a row than kMaxBatchRowBytes: a longer row is refused and the rest of its
// line passed over.
class LineFeeder {
  public:
    explicit LineFeeder(BatchRun& run) : run_(run) { startParser(); }
    ~LineFeeder() { csv_free(&parser_); }
    LineFeeder(const LineFeeder&) = delete;
    LineFeeder& operator=(const LineFeeder&) = delete;

    // The bytes just read; false once the input is not valid CSV text.
    bool take(std::string_view bytes) {
        while (!bytes.empty() && !run_.stopped()) {
            const std::size_t newline = bytes.find('\n');
            const std::size_t size = newline == std::string_view::npos ? bytes.size() : newline + 1;
            const std::string_view piece = bytes.substr(0, size);
            bytes.remove_prefix(size);
            const bool lineEnds = newline != std::string_view::npos;
            // No text holds a NUL byte: a stream of them is binary data, not a row to pass over.
            if (piece.find('\0') != std::string_view::npos) {
                return fail(line_ + 1, "malformed CSV (a NUL byte)");
            }
            if (skipping_) {
                if (lineEnds) {
                    skipping_ = false;
                    ++line_;
                }
                continue;
            }
            if (rowBytes_ + pending_.size() + piece.size() > kMaxBatchRowBytes) {
                if (!refuseLongRow()) return false;
                if (lineEnds) {
                    ++line_;
                } else {
                    skipping_ = true;
                }
                continue;
            }
            pending_ += piece;
            if (lineEnds) {
                const bool fed = feed(pending_);
                pending_.clear();
                if (!fed) return false;
            }
        }
        return true;
    }

    // At the end of the input: the last line, even without its end, and a quoted field still
    // open, which began on the line after the last complete row.
    bool finish() {
        if (run_.stopped() || skipping_) return true;
        if (!pending_.empty() && !feed(pending_)) return false;
        if (csv_fini(&parser_, onField, onRowEnd, &run_) == 0) return true;
        return fail(run_.lastRowLine() + 1,
                    fmt::format("malformed CSV ({})", csv_strerror(csv_error(&parser_))));
    }

    // The line and the reason that stopped the run, as "line 3: malformed CSV (…)".
    const std::string& error() const { return error_; }

  private:
    void startParser() {
        csv_init(&parser_, CSV_STRICT | CSV_STRICT_FINI);
        csv_set_space_func(&parser_, noBlanks);
    }

    bool fail(long line, std::string_view reason) {
        error_ = fmt::format("line {}: {}", line, reason);
        return false;
    }

    bool feed(std::string_view line) {
        run_.setLine(++line_);
        if (rowBytes_ == 0) rowLine_ = line_;
        // Spreadsheets often start a CSV with a UTF-8 byte order mark, before any quote.
        if (line_ == 1 && line.starts_with(kByteOrderMark)) {
            line.remove_prefix(kByteOrderMark.size());
        }
        const std::uintmax_t rowsBefore = run_.rowsEnded();
        if (csv_parse(&parser_, line.data(), line.size(), onField, onRowEnd, &run_) !=
            line.size()) {
            return fail(line_,
                        fmt::format("malformed CSV ({})", csv_strerror(csv_error(&parser_))));
        }
        // A quoted field may carry a row over several lines; they all count against its size.
        rowBytes_ = run_.rowsEnded() == rowsBefore ? rowBytes_ + line.size() : 0;
        return true;
    }

    // Drops what was parsed of the row and starts the parser afresh after it.
    bool refuseLongRow() {
        const long line = rowBytes_ > 0 ? rowLine_ : line_ + 1;
        if (!run_.sawHeader()) {
            return fail(line,
                        fmt::format("the header row is longer than {} bytes", kMaxBatchRowBytes));
        }
        run_.addTooLongRow(line);
        csv_free(&parser_);
        startParser();
        pending_.clear();
        rowBytes_ = 0;
        return true;
    }

    csv_parser parser_{};
    BatchRun& run_;
    std::string pending_;       // the start of a line whose end has not arrived yet
    std::size_t rowBytes_ = 0;  // bytes of the unfinished row in lines already parsed
    long rowLine_ = 0;          // the line the unfinished row began on
    long line_ = 0;             // the lines read so far
    bool skipping_ = false;     // passing over the rest of a refused row's line
    std::string error_;
};

}  // namespace

ExitCode runBatch(const ByteSource& in, const ByteSink& out, std::FILE* err,
                  const BatchSettings& settings) {
    BatchRun run(out, err, settings);
    LineFeeder feeder(run);

    std::vector<char> buffer(kReadSize);
    int readError = 0;
    bool parsed = true;
    for (;;) {
        const std::ptrdiff_t n = in(buffer.data(), buffer.size());
        if (n < 0) readError = errno != 0 ? errno : EIO;
        if (n <= 0) break;
        run.addBytesRead(static_cast<std::size_t>(n));
        parsed = feeder.take({buffer.data(), static_cast<std::size_t>(n)});
        if (!parsed || run.stopped()) break;
        run.submitChunk();  // what has arrived is sized now, not when a chunk fills
    }
    if (parsed && readError == 0 && !run.stopped()) parsed = feeder.finish();
    run.finish();

    const BatchOutput& output = run.output();
    const bool broken = output.failed() || !parsed || !run.headerError().empty() ||
                        readError != 0 || !run.sawHeader();
    if (output.failed()) {
        printTo(err, "capillary-size: cannot write the output: {}\n",
                std::strerror(output.error()));
    } else if (!parsed) {
        printTo(err, "capillary-size: {}\n", feeder.error());
    } else if (!run.headerError().empty()) {
        printTo(err, "capillary-size: {}\n", run.headerError());
    } else if (readError != 0) {
        printTo(err, "capillary-size: cannot read {}: {}\n", settings.inputName,
                std::strerror(readError));
    } else if (!run.sawHeader()) {
        printTo(err, "capillary-size: the batch input has no header row\n");
    }
    const Outcomes& outcomes = output.outcomes();
    printTo(err, "{}\n", summary(outcomes));
    if (broken || outcomes[static_cast<std::size_t>(RowOutcome::Rejected)] > 0) {
        return kInputRejected;
    }
    return outcomes[static_cast<std::size_t>(RowOutcome::NoBore)] > 0 ? kNoBore : kSized;
}

}  // namespace capillary::cli
