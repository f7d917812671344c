// A C++ host program with one order form: writes order.vlf into a temporary folder, shows
// form FORM of CLASS (arguments; ORDER 1 without them) for an order and prints what the
// order went through. The beeps it heard go to the error stream.

#include "order_form.h"
#include "order_object.h"
#include "temporary_base.h"

#include "loomrun/loomrun.h"
#include "win32/user.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argument_count, char** arguments) {
    const char* class_name = argument_count > 1 ? arguments[1] : "ORDER";
    const int form_number = argument_count > 2 ? std::atoi(arguments[2]) : 1;
    register_order_class();
    Order order;
    JNIEnv* host_table = get_jni_table(0);
    const auto write = [](const std::string& path) { return write_order_base(path, OrderForm{}); };
    if (!add_temporary_base(host_table, "orderhost", "order.vlf", write)) return 1;
    const BOOL display = loomrun_display_form(host_table, corerun::handle_of(order), class_name, form_number);
    std::printf("display=%d accepted=%d saves=%d sysid=%s\n", display & 0xFF, order.data_was_accepted ? 1 : 0,
                order.saves, order.sys_id_seen ? "set" : "unset");
    std::fprintf(stderr, "beeps=%d\n", win32::user::beep_count());
    return 0;
}
