#pragma once

namespace files {

// Makes SIGINT, SIGTERM and SIGHUP remove the temporary files of the program's unfinished
// SafeFileWriters and then end the program by the same signal, as if it had not been caught.
// A signal the program was started with ignored stays ignored. For programs: a library in
// someone else's host leaves the signals to the host, which calls remove_temporary_files.
void remove_temporary_files_on_interrupt();

// Removes the temporary files of the unfinished SafeFileWriters; async-signal-safe, for the
// handler of a signal that then ends the process. It waits while another thread renames or
// creates one, and from then on a thread that would begin to waits for the end of the process.
void remove_temporary_files() noexcept;

}  // namespace files
