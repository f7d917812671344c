// A C++ host program of drag and drop, host-drawn widgets and grid splitters: writes shelf.vlf
// into the current folder, shows the form of SHELF that the argument names (1 without one) and
// prints "display=<low byte of the answer>".

#include "form_argument.h"
#include "shelf_form.h"
#include "shelf_object.h"

#include "loomrun/loomrun.h"

#include <cstdio>

int main(int argument_count, char** arguments) {
    int form = 1;
    if (!read_form_argument(argument_count, arguments, form)) {
        std::fprintf(stderr, "usage: shelfhost [form number]\n");
        return 2;
    }
    corerun::set_strict(true);
    register_shelf_classes();
    if (!write_shelf_base("shelf.vlf")) {
        std::fprintf(stderr, "shelfhost: cannot write shelf.vlf\n");
        return 1;
    }
    probe_window();
    Shelf shelf;
    JNIEnv* host_table = get_jni_table(0);
    loomrun_add_res_file(host_table, "shelf.vlf");
    const BOOL display = loomrun_display_form(host_table, corerun::handle_of(shelf), "SHELF", form);
    std::printf("display=%d\n", display & 0xFF);
    return 0;
}
