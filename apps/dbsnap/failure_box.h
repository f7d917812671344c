#pragma once

#include <string>

class DISPLAYABLE;

// Shows a failure that the library raised in one of the host's routines as the form runtime
// shows a failed call, "Exception (call)" over the routine's name, but with the reason the library
// and the driver gave and the program's caption. Yes ends the program, No closes the form the
// host shows, Cancel goes on. Kept apart from the database code, as the file dialogs are.
void show_failure(DISPLAYABLE& host, const std::string& routine, const std::string& reason);
