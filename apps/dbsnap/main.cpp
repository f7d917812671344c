// dbsnap: the ODBC explorer. Connects to a data source, shows its tables with their fields and
// indexes, writes schema scripts and runs SQL scripts.
#include "dump.h"
#include "host_classes.h"

#include <optional>

int main() {
    register_host_classes();
    PROJECT_OUTPUT output(std::nullopt, PROJECT_OUTPUT::screen_only);
    DUMP dump(output);
    dump.make();
    return 0;
}
