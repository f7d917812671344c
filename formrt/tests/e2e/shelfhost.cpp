// A C++ host program of drag and drop, host-drawn widgets and grid splitters: writes shelf.vlf
// into a temporary folder, shows the form of SHELF that the argument names (1 without one) and
// prints "display=<low byte of the answer>".

#include "form_argument.h"
#include "shelf_form.h"
#include "shelf_object.h"
#include "temporary_base.h"

#include "loomrun/loomrun.h"

#include <cstdio>
#include <string>

int main(int argument_count, char** arguments) {
    int form = 1;
    if (!read_form_argument(argument_count, arguments, form)) {
        std::fprintf(stderr, "usage: shelfhost [form number]\n");
        return 2;
    }
    corerun::set_strict(true);
    register_shelf_classes();
    probe_window();
    Shelf shelf;
    JNIEnv* host_table = get_jni_table(0);
    const auto write = [](const std::string& path) { return write_shelf_base(path); };
    if (!add_temporary_base(host_table, "shelfhost", "shelf.vlf", write)) return 1;
    const BOOL display = loomrun_display_form(host_table, corerun::handle_of(shelf), "SHELF", form);
    std::printf("display=%d\n", display & 0xFF);
    return 0;
}
