// dbsnap: the ODBC explorer. Connects to a data source, shows its tables with their fields and
// indexes, writes schema scripts and runs SQL scripts.
#include "dump.h"
#include "host_classes.h"

#include "windowed_program/out_of_memory.h"

#include <optional>

int main() {
    return run_windowed_program("explore the data source", [] {
        register_host_classes();
        PROJECT_OUTPUT output(std::nullopt, PROJECT_OUTPUT::screen_only);
        DUMP dump(output);
        dump.make();
        // A save that failed was told in its box; the status tells it to whoever started dbsnap.
        return dump.failed_saves() > 0 ? 1 : 0;
    });
}
