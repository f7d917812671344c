// Builds a small form base in memory, saves it, opens it again and shows that both hold the
// same classes, forms and items.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "loomstore.h"

namespace {

// The numbers are the store's value kinds, the same ones build_demo_base passes; 1 and 2 are
// containers and the rest hold simple values.
const char* kind_name(ValueKind kind) {
    switch (kind) {
        case 1: return "ordered";
        case 2: return "sorted";
        case 10: return "integer";
        case 11: return "string";
        case 12: return "boolean";
        case 13: return "character";
        case 14: return "double";
        default: return "unknown";
    }
}

// Puts one property of each simple kind on the form, then nests an ordered container (sign 51)
// around a sorted one (sign 1) around a string, so that saving and reopening also covers nested
// containers. The caller must close the base.
FormBaseHandle build_demo_base() {
    FormBaseHandle base = vlf_new_base("Demo", 0xEFFE);
    ItemHandle form = vlf_add_form(base, "A", 1, "Main");
    vlf_add_property(form, 10, 7, "-5");
    vlf_add_property(form, 11, 8, "OK");
    vlf_add_property(form, 12, 9, "false");
    vlf_add_property(form, 13, 10, "Z");
    vlf_add_property(form, 14, 11, "2.5");
    // Containers take no text; their contents are added through the returned handle.
    ItemHandle widgets = vlf_add_property(form, 1, 51, nullptr);
    ItemHandle widget = vlf_add_property(widgets, 2, 1, nullptr);
    vlf_add_property(widget, 11, 8, "OK");
    return base;
}

void list_items(ItemHandle container, const std::string& indent, std::vector<std::string>& lines) {
    // Position 0 ends the walk, which also covers an empty container.
    for (ItemPosition p = vlf_get_first_prop_position(container); p; p = vlf_get_next_prop_position(container, p)) {
        ItemHandle item = vlf_item_by_position(container, p);
        const ValueKind kind = vlf_get_item_tag(item);
        std::string line = indent + std::to_string(vlf_get_item_sign(item)) + " " + kind_name(kind);
        // Containers have no simple value to append; their children are listed below instead.
        if (kind != 1 && kind != 2) line += std::string(" ") + vlf_get_simple_item_value(item);
        lines.push_back(line);
        // Runs after the container's own line is stored, so a parent comes before its children,
        // which are indented four spaces further.
        if (kind == 1 || kind == 2) list_items(item, indent + "    ", lines);
    }
}

// Copies every text into strings of its own, because texts from the store last only as long as
// their objects. The result can thus be compared after the base is closed.
std::vector<std::string> listing(FormBaseHandle base) {
    std::vector<std::string> lines;
    for (ItemPosition c = vlf_get_first_class(base); c; c = vlf_get_next_class(base, c)) {
        ClassEntryHandle entry = vlf_class_item(base, c);
        const char* class_name = vlf_class_item_name(entry);
        lines.push_back(std::string("class ") + class_name);
        for (ItemPosition f = vlf_get_first_class_form(entry); f; f = vlf_get_next_class_form(entry, f)) {
            FormEntryHandle form = vlf_class_form_item(entry, f);
            const int32_t id = vlf_class_form_item_id(form);
            lines.push_back("    form " + std::to_string(id) + " sign " + std::to_string(vlf_class_form_item_sign(form)) +
                            " alias \"" + vlf_class_form_item_alias(form) + "\"");
            // The form entry gives only id, sign and alias; the property tree has to be looked up
            // by class name and id.
            list_items(vlf_get_form(base, class_name, id), "        ", lines);
        }
    }
    return lines;
}

// Goes up two levels from the running program: /x/bin/prog gives /x/demo. Where the link cannot be
// read, the folder is demo under the current directory.
std::filesystem::path default_folder() {
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return "demo";
    return program.parent_path().parent_path() / "demo";
}

}  // namespace

// Exits with 2 for wrong usage, 1 when a step fails or the listings differ, and 0 when they are
// equal.
int main(int argc, char** argv) {
    if (argc > 2) {
        std::fprintf(stderr, "usage: loomstore-demo [folder]\n");
        return 2;
    }
    const std::filesystem::path folder = argc == 2 ? std::filesystem::path(argv[1]) : default_folder();
    std::error_code error;
    // An existing folder is no error, so the demo can be run again on the same one.
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "loomstore-demo: cannot make %s: %s\n", folder.c_str(), error.message().c_str());
        return 1;
    }
    const std::string path = (folder / "demo.vlf").string();

    FormBaseHandle base = build_demo_base();
    const std::vector<std::string> written = listing(base);
    for (const std::string& line : written) std::printf("%s\n", line.c_str());
    if (!vlf_saveas_base(base, path.c_str())) {
        std::fprintf(stderr, "loomstore-demo: cannot save %s\n", path.c_str());
        return 1;
    }
    // Ends every handle of the first base; from here on only the copied lines in written stand for
    // it.
    vlf_close_base(base);

    FormBaseHandle reopened = vlf_open_base(path.c_str());
    if (!reopened) {
        std::fprintf(stderr, "loomstore-demo: cannot reopen %s\n", path.c_str());
        return 1;
    }
    const std::vector<std::string> read = listing(reopened);
    vlf_close_base(reopened);
    // Runs to the end of the longer listing, so a missing or extra line at the end also counts as
    // a difference: with 3 lines saved and 2 read, the third is compared with "(nothing)".
    for (std::size_t i = 0; i < written.size() || i < read.size(); ++i) {
        const std::string before = i < written.size() ? written[i] : "(nothing)";
        const std::string after = i < read.size() ? read[i] : "(nothing)";
        if (before != after) {
            std::printf("first difference at line %zu: saved \"%s\", reopened \"%s\"\n", i + 1, before.c_str(),
                        after.c_str());
            return 1;
        }
    }
    std::printf("saved %s (%ju bytes), reopened equal\n", path.c_str(),
                static_cast<uintmax_t>(std::filesystem::file_size(path, error)));
    return 0;
}
