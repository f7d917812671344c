// typeforge: the wizard that makes a new project from its pages' answers and generates it.

#include "host_classes.h"

#include "wizard/ews_server.h"
#include "wizard/main_page.h"

#include "windowed_program/out_of_memory.h"

int main() {
    return run_windowed_program("run the wizard", [] {
        register_host_classes();
        EWS_SERVER server;
        if (server.has_templates()) server.make<MAIN>(server)->make();
        return server.exit_status();
    });
}
