#pragma once

#include <string>

// The connection string without its password: every entry whose keyword is PWD, in any letter
// case and with blanks around it ignored, goes with its value up to the ';' that ends it
// outside braces. Everything else stays as it stands.
std::string without_password(const std::string& connection);

// The connection string with the SQLite driver's lock wait, `Timeout`, set to `milliseconds`
// unless it names one itself; other drivers pass over a keyword they do not know. Without it
// that driver waits 100 seconds for a database another process holds locked, on connecting and
// on every statement.
std::string with_lock_wait(const std::string& connection, int milliseconds);
