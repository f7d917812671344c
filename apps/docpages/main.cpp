#include "docpages.h"
#include "host_classes.h"

#include "windowed_program/out_of_memory.h"

int main() {
    return run_windowed_program("make the documentation", [] {
        register_host_classes();
        DOCPAGES docpages;
        docpages.make();
        // A failed run of pagesmith was told in its box; the status tells it to whoever started docpages.
        return docpages.failed_runs() > 0 ? 1 : 0;
    });
}
