#pragma once

#include <string>

// The connection string without its password: every entry whose keyword is PWD, in any letter
// case and with blanks around it ignored, goes with its value up to the ';' that ends it
// outside braces. Everything else stays as it stands.
std::string without_password(const std::string& connection);
