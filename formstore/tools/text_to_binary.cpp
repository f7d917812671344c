#include <cstdio>

#include "loomstore.h"

// Writes a text form base in the binary format: loomstore_text_to_binary <text file> <binary file>
// Items are named by the name files that windir points to.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <text file> <binary file>\n", argv[0]);
        return 2;
    }
    FormBaseHandle base = vlf_open_base(argv[1]);
    if (!base) {
        std::fprintf(stderr, "%s: cannot read the form base %s\n", argv[0], argv[1]);
        return 1;
    }
    int status = 0;
    // A binary base given by mistake would be copied unchecked.
    if (!vlf_is_text_base(base)) {
        std::fprintf(stderr, "%s: %s is not a text form base\n", argv[0], argv[1]);
        status = 1;
    } else if (!vlf_saveas_base(base, argv[2])) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        status = 1;
    }
    vlf_close_base(base);
    return status;
}
