/*
 * Supplies the form tests with host classes, form items and forms bound to orders. The constructor
 * registers the classes and takes handles to the two orders; the writing helpers then build a form
 * item and its events, settings and accelerators in the base, and make_form or show turns that
 * item into a form. The destructor deletes the closed forms and then checks that no form is left,
 * so a test has to close what it opened before it ends.
 */
#include "form_fixture.h"

#include "test_widgets.h"

#include "loomrun/binding.h"
#include "loomrun/forms/form_signs.h"
#include "loomrun/forms/form_tree.h"
#include "loomrun/link_signs.h"
#include "loomrun/widgets/WidgetServer.h"
#include "loomrun/widgets/widget_signs.h"

#include <gmock/gmock.h>

#include <memory>
#include <stdexcept>
#include <utility>

namespace {

// The routines confirm and dismiss get only their host object, so the form to close is looked up
// as the active one; with no active form nothing happens.
void close_active(bool accept) {
    if (CLOOMRUN_Form* form = loomrun_active_form()) form->Close(accept);
}

}  // namespace

void register_order_host() {
    // Each test constructs the fixture anew, but the initializer of a local static runs on the
    // first call only, so the classes are not defined twice.
    static const bool registered = [] {
        corerun::define<Order>("ORDER")
            .attribute("data_was_accepted", &Order::data_was_accepted)
            .attribute("sys_id", &Order::sys_id)
            .attribute("ready", &Order::ready)
            .attribute("number", &Order::number)
            .attribute("note", &Order::note)
            .routine("confirm", [](Order&) { close_active(true); })
            .routine("dismiss", [](Order&) { close_active(false); })
            .routine("make_ready", [](Order& o) { o.ready = true; })
            .routine("save",
                     [](Order& o) {
                         // The window id is looked at while the routine runs, and sys_id_seen
                         // keeps the answer of the latest save.
                         ++o.saves;
                         o.sys_id_seen = o.sys_id != 0;
                     })
            .routine("act", [](Order& o) { o.on_act(); })
            .routine("fail", [](Order&) { throw std::runtime_error("out of stock"); });
        corerun::define<Plain>("PLAIN")
            .attribute("ready", &Plain::ready)
            .routine("confirm", [](Plain&) { close_active(true); });
        register_test_widgets(loomrun_widget_server());
        return true;
    }();
    (void)registered;
}

FormTest::FormTest() : FormBaseTest("forms") {
    register_order_host();
    object = corerun::handle_of(order);
    second_object = corerun::handle_of(second);
    // Beeps are counted across tests, so the count starts from zero here.
    win32::user::reset_beeps();
}

FormTest::~FormTest() {
    // A form whose window was merely destroyed still exists as an object until this call, so it
    // comes before the two checks.
    CLOOMRUN_Form::DeleteClosedForms();
    EXPECT_EQ(loomrun_root_form(), nullptr) << "a form was left behind";
    corerun::report_held_references();
}

ItemHandle FormTest::link(ItemHandle holder, PropertySign sign, char kind, const char* feature,
                          const char* class_name) {
    return BaseWriting::link(holder, sign, kind, feature, class_name);
}

ItemHandle FormTest::call(ItemHandle action_list, const char* feature, const char* class_name) {
    return link(action_list, 1, 'P', feature, class_name);
}

void FormTest::validation(ItemHandle item, bool beep, bool show, const char* text) {
    // The condition reads ready from the bound object whenever it is evaluated, so a test can
    // switch validity by setting order.ready while the form is open. It is linked to ORDER, so it
    // does not suit an item for PLAIN.
    link(condition(item, VL_VALID), 1, 'V', "ready");
    ItemHandle settings = ensure(ensure(item, VL_PROPERTIES), VL_VALIDATION);
    set_bool(settings, VL_VALIDATION_BEEP, beep);
    set_bool(settings, VL_VALIDATION_SHOW, show);
    literal(ensure(settings, VL_MESSAGE), VL_NEXT, String, text);
}

void FormTest::form_setting(ItemHandle form_item, PropertySign sign, bool value) {
    set_bool(ensure(ensure(form_item, VL_PROPERTIES), VL_FORM_SETTINGS), sign, value);
}

ItemHandle FormTest::add_form(int32_t number, FormKind kind, const char* title, const char* class_name) {
    ItemHandle item = vlf_add_form(base, class_name, number, title);
    set_geometry(item, {10, 10, 200, 100});
    // WS_SYSMENU with WS_CAPTION gives the window its close box. Without WS_THICKFRAME the frame
    // is fixed, so a test that needs a sizable form has to write its own style.
    ItemHandle common = set_common(item, static_cast<int32_t>(WS_CAPTION | WS_SYSMENU));
    literal(ensure(common, VL_TITLE), VL_NEXT, String, title);
    set_int(ensure(ensure(item, VL_PROPERTIES), VL_FORM_SETTINGS), VL_FORM_KIND, static_cast<int32_t>(kind));
    return item;
}

ItemHandle FormTest::add_widget(ItemHandle form_item, PropertySign sign) {
    return add_widget_item(form_item, sign, {10, 10, 80, 20}, static_cast<int32_t>(WS_TABSTOP));
}

ItemHandle FormTest::menu_entry(ItemHandle holder, const char* caption, int32_t flags) {
    ItemHandle entry = vlf_add_property(ensure(holder, VL_WIDGETS), Ordered, 1, nullptr);
    set_int(entry, VL_STYLE, flags);
    literal(ensure(entry, VL_TITLE), VL_NEXT, String, caption);
    return entry;
}

ItemHandle FormTest::accelerator(ItemHandle form_item, WORD key) {
    ItemHandle entry = vlf_add_property(ensure(form_item, VL_ACCELERATORS), Ordered, 1, nullptr);
    // FVIRTKEY makes the key a virtual-key code, which for a letter is its capital: 'S' is 0x53,
    // while 's' is 0x73, the code of F4.
    set_int(entry, VL_ACCEL_FLAGS, FVIRTKEY | FCONTROL);
    set_int(entry, VL_ACCEL_KEY, key);
    set_int(entry, VL_ACCEL_COMMAND, 0);
    return entry;
}

std::unique_ptr<CLOOMRUN_Form> FormTest::make_form(ItemHandle form_item, jobject host_object,
                                                  const char* class_name) {
    return std::make_unique<CLOOMRUN_Form>(env, form_item, host_object, class_name, 1);
}

CLOOMRUN_Form* FormTest::show(ItemHandle item, jobject host_object, const char* class_name) {
    std::unique_ptr<CLOOMRUN_Form> form = make_form(item, host_object, class_name);
    // The pointer is taken before the move because the display call owns the form from then on; it
    // is good until the form is closed and deleted.
    CLOOMRUN_Form* shown = form.get();
    CLOOMRUN_Form::DisplayModeless(std::move(form));
    return shown;
}

void FormTest::close(CLOOMRUN_Form* form) {
    // The window goes first, since only a closed form is deleted by the next call. That call
    // deletes other closed forms too, and the caller's pointer must not be used afterwards.
    DestroyWindow(form->window());
    CLOOMRUN_Form::DeleteClosedForms();
}

bool FormTest::take_quit(WPARAM* exit_code) {
    MSG message;
    // The filter admits WM_QUIT alone, so other messages stay queued. Without a quit request
    // exit_code is left as it was.
    if (!PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) return false;
    if (exit_code != nullptr) *exit_code = message.wParam;
    return true;
}
