#include "catalogdesk.h"

int main(int argc, char** argv) {
    CATALOGDESK::register_classes();
    CATALOGDESK desk(argc, argv);
    desk.make();
    return 0;
}
