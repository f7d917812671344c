#include <cstdio>
#include <cstdlib>

#include "NameServer.h"

// Prints the two name-file paths, one a line. windir changes first: the paths must still be
// those the environment gave when the program started.
int main() {
    ::setenv("windir", "/changed/after/load", 1);
    std::printf("%s\n%s\n", loomstore::property_names_path().c_str(), loomstore::widget_names_path().c_str());
    return 0;
}
