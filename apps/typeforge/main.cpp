// typeforge: the wizard that makes a new project from its pages' answers and generates it.

#include "host_classes.h"

#include "wizard/ews_server.h"
#include "wizard/main_page.h"

int main() {
    register_host_classes();
    EWS_SERVER server;
    server.make<MAIN>(server)->make();
    return server.exit_status();
}
