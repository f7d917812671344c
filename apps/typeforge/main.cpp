// typeforge: the wizard that makes a new project from its pages' answers and generates it.

#include "wizard/ews_server.h"
#include "wizard/main_page.h"
#include "wizard/typeforge_classes.h"

int main() {
    register_typeforge_classes();
    EWS_SERVER server;
    server.make<MAIN>(server)->make();
    return server.exit_status();
}
