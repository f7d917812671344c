/*
 * Builds a base with one form and one string property and saves it to the path given, for the
 * resource tests to compare against. Exits with 0 when saved, 1 when the save fails, 2 on wrong
 * arguments.
 */
#include <cstdio>

#include "demo_base.h"
#include "loomstore.h"

constexpr int32_t string_kind = 11;

// Writes the base that the resource tests embed: write_demo_base <file>
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <file>\n", argv[0]);
        return 2;
    }
    FormBaseHandle base = vlf_new_base("Demo", 0xEFFE);
    ItemHandle form = vlf_add_form(base, demo_base::class_name, demo_base::form_id, demo_base::embedded_alias);
    vlf_add_property(form, string_kind, 8, "from the program");
    const int32_t saved = vlf_saveas_base(base, argv[1]);
    vlf_close_base(base);
    if (!saved) std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
    return saved ? 0 : 1;
}
