#pragma once

// SIGINT, SIGTERM and SIGHUP ask a run to stop rather than end it: the work begins on no further
// file and stops in the files it is on (a replacement not yet put in place is dropped, and its
// temporary file with it), so that the report of the files done can be written before the program
// ends by the signal. A second signal ends the program at once, removing the temporary files. A
// signal the program was started with ignored stays ignored.
namespace interruption {

// Catches the signals for the rest of the program.
void catch_signals();
// A signal asked the run to stop.
bool requested();
// Ends the program by the signal that asked it to stop, if one did; the caller has flushed its
// output.
void end_if_requested();

}  // namespace interruption
