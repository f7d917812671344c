#include "form_fixture.h"

#include "test_widgets.h"

#include "loomrun/binding.h"
#include "loomrun/forms/form_signs.h"
#include "loomrun/forms/form_tree.h"
#include "loomrun/link_signs.h"
#include "loomrun/widgets/WidgetServer.h"
#include "loomrun/widgets/widget_signs.h"

#include "text/utf.h"

#include <gmock/gmock.h>

#include <stdexcept>

namespace {

void close_active(bool accept) {
    if (CLOOMRUN_Form* form = loomrun_active_form()) form->Close(accept);
}

}  // namespace

void register_order_host() {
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

FormTest::FormTest() {
    register_order_host();
    object = corerun::handle_of(order);
    second_object = corerun::handle_of(second);
    corerun::set_strict(true);
    previous_sink_ = corerun::set_report_sink([this](std::string_view line) { reports_.emplace_back(line); });
    loomrun_clear_exception();
    base = vlf_new_base("forms", 0);
    win32::user::reset_beeps();
}

FormTest::~FormTest() {
    CLOOMRUN_Form::DeleteClosedForms();
    EXPECT_EQ(loomrun_root_form(), nullptr) << "a form was left behind";
    corerun::report_held_references();
    vlf_close_base(base);
    loomrun_clear_exception();
    corerun::set_report_sink(previous_sink_);
    corerun::set_strict(false);
    EXPECT_THAT(reports_, ::testing::IsEmpty());
}

ItemHandle FormTest::ensure(ItemHandle parent, PropertySign sign) {
    ItemHandle found = vlf_get_prop(parent, sign);
    return found != nullptr ? found : vlf_add_property(parent, Ordered, sign, nullptr);
}

void FormTest::set_int(ItemHandle holder, PropertySign sign, int32_t value) {
    ItemHandle item = vlf_get_prop(holder, sign);
    if (item == nullptr) item = vlf_add_property(holder, Integer, sign, nullptr);
    vlf_set_prop_int(item, value);
}

void FormTest::set_bool(ItemHandle holder, PropertySign sign, bool value) {
    ItemHandle item = vlf_get_prop(holder, sign);
    if (item == nullptr) item = vlf_add_property(holder, Boolean, sign, nullptr);
    vlf_set_prop_boo(item, value ? 1 : 0);
}

ItemHandle FormTest::link(ItemHandle holder, PropertySign sign, char kind, const char* feature,
                          const char* class_name) {
    ItemHandle first = vlf_add_property(holder, Ordered, sign, nullptr);
    const char letter[] = {kind, 0};
    vlf_add_property(first, Character, VL_KIND, letter);
    vlf_add_property(first, String, VL_FEATURE_NAME, feature);
    vlf_add_property(first, String, VL_CLASS_NAME, class_name);
    return first;
}

ItemHandle FormTest::literal(ItemHandle holder, PropertySign sign, ValueKind kind, const char* text) {
    ItemHandle first = vlf_add_property(holder, Ordered, sign, nullptr);
    vlf_add_property(first, Character, VL_KIND, "L");
    ChainBase::literal(first, static_cast<StoreKind>(kind), text);
    return first;
}

ItemHandle FormTest::event(ItemHandle item, PropertySign group, PropertySign sign) {
    return ensure(ensure(ensure(item, VL_EVENTS), group), sign);
}

ItemHandle FormTest::call(ItemHandle action_list, const char* feature, const char* class_name) {
    return link(action_list, 1, 'P', feature, class_name);
}

void FormTest::validation(ItemHandle item, bool beep, bool show, const char* text) {
    link(ensure(ensure(ensure(item, VL_EVENTS), VL_CONDITIONS), VL_VALID), 1, 'V', "ready");
    ItemHandle settings = ensure(ensure(item, VL_PROPERTIES), VL_VALIDATION);
    set_bool(settings, VL_VALIDATION_BEEP, beep);
    set_bool(settings, VL_VALIDATION_SHOW, show);
    literal(ensure(settings, VL_MESSAGE), VL_NEXT, String, text);
}

void FormTest::form_setting(ItemHandle form_item, PropertySign sign, bool value) {
    set_bool(ensure(ensure(form_item, VL_PROPERTIES), VL_FORM_SETTINGS), sign, value);
}

ItemHandle FormTest::add_form(int32_t number, int32_t kind, const char* title, const char* class_name) {
    ItemHandle item = vlf_add_form(base, class_name, number, title);
    ItemHandle geometry = ensure(item, VL_GEOMETRY);
    set_int(geometry, VL_X, 10);
    set_int(geometry, VL_Y, 10);
    set_int(geometry, VL_WIDTH, 200);
    set_int(geometry, VL_HEIGHT, 100);
    ItemHandle common = ensure(ensure(item, VL_PROPERTIES), VL_COMMON);
    set_int(common, VL_STYLE, static_cast<int32_t>(WS_CAPTION | WS_SYSMENU));
    set_int(common, VL_EX_STYLE, 0);
    set_int(common, VL_COLOUR, 0x40000000);
    literal(ensure(common, VL_TITLE), VL_NEXT, String, title);
    set_int(ensure(ensure(item, VL_PROPERTIES), VL_FORM_SETTINGS), VL_FORM_KIND, kind);
    return item;
}

ItemHandle FormTest::add_widget(ItemHandle form_item, PropertySign sign) {
    ItemHandle item = vlf_add_property(ensure(form_item, VL_WIDGETS), Ordered, sign, nullptr);
    ItemHandle geometry = ensure(item, VL_GEOMETRY);
    set_int(geometry, VL_X, 10);
    set_int(geometry, VL_Y, 10);
    set_int(geometry, VL_WIDTH, 80);
    set_int(geometry, VL_HEIGHT, 20);
    ItemHandle common = ensure(ensure(item, VL_PROPERTIES), VL_COMMON);
    set_int(common, VL_STYLE, static_cast<int32_t>(WS_TABSTOP));
    set_int(common, VL_EX_STYLE, 0);
    set_int(common, VL_COLOUR, 0x40000000);
    ItemHandle font = ensure(common, VL_FONT);
    vlf_add_property(font, String, VL_FONT_FACE, "Sans");
    set_int(font, VL_STYLE, 0);
    set_int(font, VL_FONT_SIZE, 10);
    set_int(font, VL_COLOUR, 0x40000000);
    return item;
}

ItemHandle FormTest::menu_entry(ItemHandle holder, const char* caption, int32_t flags) {
    ItemHandle entry = vlf_add_property(ensure(holder, VL_WIDGETS), Ordered, 1, nullptr);
    set_int(entry, VL_STYLE, flags);
    literal(ensure(entry, VL_TITLE), VL_NEXT, String, caption);
    return entry;
}

ItemHandle FormTest::accelerator(ItemHandle form_item, WORD key) {
    ItemHandle entry = vlf_add_property(ensure(form_item, VL_ACCELERATORS), Ordered, 1, nullptr);
    set_int(entry, VL_ACCEL_FLAGS, FVIRTKEY | FCONTROL);
    set_int(entry, VL_ACCEL_KEY, key);
    set_int(entry, VL_ACCEL_COMMAND, 0);
    return entry;
}

CLOOMRUN_Form* FormTest::make_form(ItemHandle form_item, jobject host_object, const char* class_name) {
    return new CLOOMRUN_Form(env, form_item, host_object, class_name, 1);
}

bool FormTest::take_quit(WPARAM* exit_code) {
    MSG message;
    if (!PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) return false;
    if (exit_code != nullptr) *exit_code = message.wParam;
    return true;
}

std::string FormTest::utf8(const char16_t* text) {
    return text == nullptr ? std::string("<null>") : text::utf16_to_utf8(text);
}

std::vector<std::string> FormTest::box_texts() {
    std::vector<std::string> texts;
    for (const win32::user::Box& box : win32::user::boxes()) texts.push_back(box.text);
    return texts;
}
