#include "maker.h"

int main(int argc, char** argv) {
    MAKER maker(argc, argv);
    return maker.make();
}
