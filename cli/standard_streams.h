#pragma once

#include "batch.h"

namespace capillary::cli {

// Opens /dev/null on a standard stream the caller closed (2>&-), before any other file is
// opened: the next file would otherwise take its number, and the run's messages or rows would
// land in it. A closed standard error discards the messages, as the caller asked; a closed
// standard output is opened for reading only, so every write to it still fails and is
// reported by exitAfterOutput.
void occupyClosedStandardStreams();

// Keeps everything a run prints on standard output in memory until the run ends (no run but a
// batch prints more than a few kilobytes), so that the flush at the end meets any failure to
// write, with its reason. A terminal keeps its line buffering.
void holdStandardOutput();

// Flushes standard output and checks that everything printed reached it; when not, says why on
// standard error and returns kInputRejected instead of `code`.
int exitAfterOutput(int code);

// Whether `fd` is a regular file (not a pipe, a terminal or a device).
bool isRegularFile(int fd);

// Reads from `fd`, retrying a read an interrupting signal cut short.
ByteSource readerOf(int fd);

// Writes to `fd`, retrying a write an interrupting signal cut short.
ByteSink writerOf(int fd);

// Whether a batch shows its progress line on `errFd`: only on a terminal, and not on the one
// the rows themselves go to, where the redrawn line would garble them.
bool showsProgress(int outFd, int errFd);

}  // namespace capillary::cli
