#pragma once

#include <optional>
#include <string>

class DATABASE;

// How long dbsnap waits for a database another process holds locked, on connecting and on each
// statement, before the driver gives up and the reason is shown.
inline constexpr int lock_wait_milliseconds = 3000;

// Connects without a dialog with the connection string, or, without one, with the string the
// person gives; either waits at most lock_wait_milliseconds for a locked SQLite database.
void connect_waiting_briefly(DATABASE& database, const std::optional<std::string>& connection);

// The SQLite driver lists no tables, and reports nothing, for a damaged file, a file that is not
// a database, or a database another process holds locked: its schema is read once, so the
// driver's reason comes as a failure instead of an empty list. Other drivers tell it themselves.
void check_database_readable(DATABASE& database);
