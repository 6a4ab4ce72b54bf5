#include "batch.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <deque>
#include <mutex>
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

using Outcomes = std::array<std::uintmax_t, 3>;  // rows by RowOutcome

// Where each row's output line ends in a chunk's output, and what became of the row.
struct RowEnd {
    std::size_t end;
    RowOutcome outcome;
};

// Rows on their way through the pipeline: their kept fields' bytes one after another, then
// their output lines. A written chunk is used again, so that a row costs no allocation of its
// own once the first chunks have grown to their size.
struct Chunk {
    struct Row {
        std::size_t firstField;  // in `fields`
        std::size_t keptFields;
        std::size_t fieldCount;  // kept or not
        long line;
        bool tooLong;
    };
    struct Field {
        std::size_t offset, size;  // in `text`
    };

    std::string text;
    std::vector<Field> fields;
    std::vector<Row> rows;
    std::string output;
    std::vector<RowEnd> ends;
    std::vector<std::string_view> views;  // the fields of the row being sized

    bool empty() const { return rows.empty(); }
    // The memory the rows take, roughly.
    std::size_t bytes() const {
        return text.size() + fields.size() * sizeof(Field) + rows.size() * sizeof(Row);
    }
    void clear() {
        text.clear();
        fields.clear();
        rows.clear();
        output.clear();
        ends.clear();
    }
};

std::string summary(const Outcomes& outcomes) {
    const std::uintmax_t rows = outcomes[0] + outcomes[1] + outcomes[2];
    return fmt::format("{} {}: {} sized, {} no bore, {} rejected", rows, rows == 1 ? "row" : "rows",
                       outcomes[0], outcomes[1], outcomes[2]);
}

// The output on its way out: rows count as written only once their whole line has been, and the
// first failed write ends all writing.
class BatchOutput {
  public:
    explicit BatchOutput(const ByteSink& sink) : sink_(sink) {}

    void add(std::string_view text) { buffer_ += text; }

    void add(const Chunk& chunk) {
        for (const RowEnd& row : chunk.ends) {
            marks_.push_back({written_ + buffer_.size() + row.end, row.outcome});
        }
        buffer_ += chunk.output;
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
              [this](Chunk& chunk) {
                  sizeChunk(chunk);
                  return std::move(chunk);
              },
              [this](Chunk& chunk, bool moreReady) { deliver(chunk, moreReady); }) {
        if (settings.progressOfBytes) progress_.emplace(err, *settings.progressOfBytes);
    }

    void addField(std::string_view text) {
        // Fields past the header's width make the row wrong whatever they hold: only counted.
        if (!header_) {
            headerNames_.emplace_back(text);
        } else if (rowFields_.size() < header_->width()) {
            rowFields_.push_back({rowText_.size(), text.size()});
            rowText_ += text;
        }
        ++rowFieldCount_;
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
                addRow(line_, false);
            }
        }
        startRow();
    }

    // A row longer than any design row: refused by its line, its fields dropped.
    void addTooLongRow(long line) {
        startRow();
        addRow(line, true);
    }

    void submitChunk() {
        if (chunk_.empty()) return;
        pipeline_.submit(std::move(chunk_));
        chunk_ = spareChunk();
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
    void startRow() {
        headerNames_.clear();
        rowText_.clear();
        rowFields_.clear();
        rowFieldCount_ = 0;
    }

    // Moves the row read so far into the chunk, and hands the chunk on once it is full.
    void addRow(long line, bool tooLong) {
        chunk_.rows.push_back(
            {chunk_.fields.size(), rowFields_.size(), rowFieldCount_, line, tooLong});
        for (const Chunk::Field& field : rowFields_) {
            chunk_.fields.push_back({chunk_.text.size() + field.offset, field.size});
        }
        chunk_.text += rowText_;
        if (chunk_.rows.size() == kRowsPerChunk || chunk_.bytes() >= kChunkBytes) submitChunk();
    }

    void readHeader() {
        auto read = readBatchHeader(std::move(headerNames_));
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

    void sizeChunk(Chunk& chunk) const {
        for (const Chunk::Row& row : chunk.rows) {
            chunk.views.clear();
            for (std::size_t i = 0; i < row.keptFields; ++i) {
                const Chunk::Field& field = chunk.fields[row.firstField + i];
                chunk.views.emplace_back(chunk.text.data() + field.offset, field.size);
            }
            const BatchRowView view{chunk.views, row.fieldCount, row.line, row.tooLong};
            const RowOutcome outcome =
                sizeBatchRow(*header_, view, settings_.defaultUnit, chunk.output, settings_.sizer);
            chunk.ends.push_back({chunk.output.size(), outcome});
        }
    }

    void deliver(Chunk& chunk, bool moreReady) {
        if (!output_.failed()) {  // nothing more is written after a failed write
            output_.add(chunk);
            output_.write(settings_.flushAsSized && !moreReady);
            if (output_.failed()) writeFailed_ = true;
            if (progress_) progress_->update(output_.rowsWritten(), bytesRead_.load());
        }
        chunk.clear();
        const std::lock_guard lock(spareMutex_);
        spare_.push_back(std::move(chunk));
    }

    // A written chunk to fill again, or a new one.
    Chunk spareChunk() {
        const std::lock_guard lock(spareMutex_);
        if (spare_.empty()) return {};
        Chunk chunk = std::move(spare_.back());
        spare_.pop_back();
        return chunk;
    }

    BatchOutput output_;  // written by the delivering thread only, until finish()
    BatchSettings settings_;
    std::optional<BatchHeader> header_;
    std::string headerError_;
    // The row being parsed: the header's names, or a design row's kept fields.
    std::vector<std::string> headerNames_;
    std::string rowText_;
    std::vector<Chunk::Field> rowFields_;
    std::size_t rowFieldCount_ = 0;
    Chunk chunk_;
    long line_ = 0;         // the input line being parsed
    long lastRowLine_ = 0;  // the line on which the last complete row ended
    std::uintmax_t rowsEnded_ = 0;
    std::atomic<bool> writeFailed_{false};
    std::atomic<std::uintmax_t> bytesRead_{0};
    std::optional<BatchProgress> progress_;
    std::mutex spareMutex_;
    std::vector<Chunk> spare_;                // written chunks, to be filled again
    OrderedPipeline<Chunk, Chunk> pipeline_;  // last: its threads use the members above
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
            if (lineEnds && pending_.empty()) {  // a whole line in the bytes read: parsed there
                if (!feed(piece)) return false;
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
