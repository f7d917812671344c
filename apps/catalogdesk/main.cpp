#include "catalogdesk.h"
#include "host_classes.h"

#include "windowed_program/out_of_memory.h"

int main(int argc, char** argv) {
    return run_windowed_program("edit the messages", [&] {
        register_host_classes();
        CATALOGDESK desk(argc, argv);
        desk.make();
        return 0;
    });
}
