#include "arg_tool.h"

int main(int argc, char** argv) {
    ARG_TOOL tool(argc, argv);
    return tool.make();
}
