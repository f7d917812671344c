/*
 * Registers the ORDER class with its attributes and routines, so that links in a form can reach an
 * Order by name. Each routine first notes whether sys_id is set, then closes the form or changes
 * the object.
 */
#include "order_object.h"

#include "loomrun/loomrun.h"

namespace {

JNIEnv* host_table() { return get_jni_table(0); }

// Once true the flag stays true, even if a later routine runs with sys_id at 0.
void note_sys_id(Order& order) { order.sys_id_seen = order.sys_id_seen || order.sys_id != 0; }

void close_form(Order& order, BYTE accept) {
    // Noted before the close, so the reading does not depend on what closing does to sys_id.
    note_sys_id(order);
    loomrun_close_form(host_table(), corerun::handle_of(order), accept);
}

}  // namespace

void register_order_class() {
    // The static's initializer runs on the first call only, so later calls define nothing again.
    static const bool registered = [] {
        corerun::define<Order>("ORDER")
            .attribute("data_was_accepted", &Order::data_was_accepted)
            .attribute("sys_id", &Order::sys_id)
            .attribute("ready", &Order::ready)
            .attribute("saves", &Order::saves)
            .routine("confirm", [](Order& order) { close_form(order, 1); })
            .routine("dismiss", [](Order& order) { close_form(order, 0); })
            .routine("make_ready",
                     [](Order& order) {
                         note_sys_id(order);
                         order.ready = true;
                     })
            .routine("save", [](Order& order) {
                note_sys_id(order);
                ++order.saves;
                // Calling an empty std::function throws, so a test that sets no hook skips it;
                // saves is already raised when the hook runs.
                if (order.during_save) order.during_save();
            });
        return true;
    }();
    (void)registered;
}
