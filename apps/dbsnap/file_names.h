#pragma once

#include <string>

// The name without the extension of its last component: cut before that component's first '.'
// that is not its first character, so "/data.old/script.sql" gives "/data.old/script" and a
// hidden name such as ".cfg" stays whole.
std::string drop_extension(const std::string& path);
