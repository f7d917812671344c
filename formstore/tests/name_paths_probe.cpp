#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "NameServer.h"

// Prints the places of the property-name file, then those of the widget-name file, one a line.
// windir changes first: the places must still be those the environment gave when the program
// started.
int main() {
    ::setenv("windir", "/changed/after/load", 1);
    for (const auto* places : {&loomstore::property_name_places(), &loomstore::widget_name_places()})
        for (const std::string& place : *places) std::printf("%s\n", place.c_str());
    return 0;
}
