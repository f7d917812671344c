#include "catalogdesk.h"
#include "host_classes.h"

int main(int argc, char** argv) {
    register_host_classes();
    CATALOGDESK desk(argc, argv);
    desk.make();
    return 0;
}
