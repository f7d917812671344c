#pragma once

// Waits for one key on a terminal (unbuffered, the terminal's mode put back afterwards), or for
// one byte of other input; end of input ends the wait.
void wait_for_key();
