#pragma once

#include <string>

// Saves a script of fifty statements into `file` the way dbsnap and sqlbatch save their scripts
// and reports, replacing or appending; false when the save failed. Apart from the test because
// the ODBC headers and the window layer's headers cannot meet in one file.
bool save_script(const std::string& file, bool overwrite);
