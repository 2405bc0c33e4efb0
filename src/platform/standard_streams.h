#pragma once

namespace quorble {

// Opens /dev/null on each of descriptors 0, 1 and 2 that the program was
// started without (as `prog 2>&-` starts it). Left closed, the next file
// the program or a library opens would take that number, and a line meant
// for standard error would land in it: in the X connection, say. Call it
// first thing in main, before anything opens a file or starts a thread.
void OpenMissingStandardStreams();

// A write to a pipe or socket whose reader has gone (a pager the player
// quit, `prog 2>&1 | true`) fails with EPIPE instead of ending the program
// with SIGPIPE. Programs that this one starts still get SIGPIPE's default
// action.
void SurviveGoneReaders();

} // namespace quorble
