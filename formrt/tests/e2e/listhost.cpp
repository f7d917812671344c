// A C++ host program with one shop form: writes shop.vlf into a temporary folder, shows form 1
// of SHOP for a shop whose current, tag, marks and chosen the arguments "name=value" set, and
// prints what the shop holds afterwards, with the number of global references the runtime
// still holds.

#include "shop_form.h"
#include "shop_object.h"
#include "temporary_base.h"

#include "loomrun/loomrun.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace {

int held_references() {
    int held = 0;
    const corerun::ReportSink previous = corerun::set_report_sink([&](std::string_view) { ++held; });
    corerun::report_held_references();
    corerun::set_report_sink(previous);
    return held;
}

}  // namespace

int main(int argument_count, char** arguments) {
    corerun::set_strict(true);
    register_shop_classes();
    Shop shop;
    for (int index = 1; index < argument_count; ++index) {
        if (!set_shop_attribute(shop, arguments[index])) {
            std::fprintf(stderr, "listhost: no such attribute or value: %s\n", arguments[index]);
            return 2;
        }
    }
    JNIEnv* host_table = get_jni_table(0);
    const auto write = [](const std::string& path) { return write_shop_base(path, false); };
    if (!add_temporary_base(host_table, "listhost", "shop.vlf", write)) return 1;
    const BOOL display = loomrun_display_form(host_table, corerun::handle_of(shop), "SHOP", 1);
    std::printf("%s\n", shop_line(shop, display & 0xFF, held_references()).c_str());
    return 0;
}
