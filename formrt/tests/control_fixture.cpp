/*
 * Registers the GADGET host class and builds the form items, bindings and conditions that the
 * control tests display. A test usually starts with gadget_form, adds widgets with control, ties
 * them to the gadget with bind or gadget_link, and passes the form item to show_gadget. The item
 * helpers write to the base only; host fields come into play once a form is shown. Some attributes
 * count their reads or writes, so tests can check how often the runtime touches the host.
 */
#include "control_fixture.h"

#include "loomrun/forms/form_signs.h"
#include "loomrun/forms/form_tree.h"
#include "loomrun/link_signs.h"
#include "loomrun/loomrun.h"
#include "loomrun/widgets/widget_signs.h"

#include "text/utf.h"

#include <commctrl.h>

namespace {

void close_active_form(bool accept) {
    // Without an active form, confirm and dismiss do nothing.
    if (CLOOMRUN_Form* form = loomrun_active_form()) form->Close(accept);
}

}  // namespace

void register_gadget_host() {
    // The local static runs the lambda on the first call only, so every fixture constructor can
    // call this function without defining the class again.
    static const bool registered = [] {
        corerun::define<Gadget>("GADGET")
            .attribute("data_was_accepted", &Gadget::data_was_accepted)
            .attribute("sys_id", &Gadget::sys_id)
            .attribute("ready", &Gadget::ready)
            .attribute("text", &Gadget::text)
            .attribute(
                "number", [](Gadget& g) { return g.number; },
                [](Gadget& g, std::int32_t value) {
                    g.number = value;
                    // Counts assignments made through the attribute; a test that sets
                    // gadget.number directly leaves stores unchanged.
                    ++g.stores;
                })
            .attribute("amount", &Gadget::amount)
            .attribute("flag", &Gadget::flag)
            .attribute("choice", &Gadget::choice)
            .attribute(
                "low",
                [](Gadget& g) {
                    // Reads through the attribute are counted, whereas a test looking at
                    // gadget.low is not; high works the same way.
                    ++g.low_reads;
                    return g.low;
                },
                [](Gadget& g, std::int32_t value) { g.low = value; })
            .attribute(
                "high",
                [](Gadget& g) {
                    ++g.high_reads;
                    return g.high;
                },
                [](Gadget& g, std::int32_t value) { g.high = value; })
            .attribute("year", &Gadget::year)
            .attribute("month", &Gadget::month)
            .attribute("day_of_week", &Gadget::day_of_week)
            .attribute("day", &Gadget::day)
            .attribute("hour", &Gadget::hour)
            .attribute("minute", &Gadget::minute)
            .attribute("second", &Gadget::second)
            .attribute("millisecond", &Gadget::millisecond)
            .attribute("picture", &Gadget::picture)
            .attribute("partner", [](Gadget& g) { return g.partner; })
            .routine("click", [](Gadget& g) { ++g.clicks; })
            .routine("update", [](Gadget& g) { ++g.updates; })
            .routine("confirm", [](Gadget&) { close_active_form(true); })
            .routine("dismiss", [](Gadget&) { close_active_form(false); });
        return true;
    }();
    (void)registered;
}

ControlTest::ControlTest() {
    // As the runtime's first display does.
    InitCommonControls();
    register_gadget_host();
    gadget.partner = &partner;
    // Differs from the default "Ann", so a text that comes from the partner can be told from the
    // gadget's own.
    partner.text = "Zoe";
}

ControlTest::~ControlTest() {
    // registered_ is empty unless register_base ran. The destructor body runs before folder_ is
    // destroyed, so the file is unregistered while its folder object still exists.
    if (!registered_.empty()) loomrun_remove_res_file(env, registered_.c_str());
}

ItemHandle ControlTest::gadget_form(int32_t number, const char* title) {
    // The counter starts at 100, so the first form without a number gets 101. An explicit number
    // doesn't move the counter; keep explicit numbers clear of those it will hand out.
    ItemHandle item = add_form(number != 0 ? number : ++last_number_, FormKind::popup, title, "GADGET");
    set_geometry(item, {10, 10, 400, 300});
    return item;
}

ItemHandle ControlTest::control(ItemHandle form_item, PropertySign sign, const Geometry& geometry, int32_t style,
                                const char* title) {
    ItemHandle item = add_widget_item(form_item, sign, geometry, style);
    // A null title writes no title chain at all, whereas an empty string still writes a literal.
    if (title != nullptr) literal(ensure(group(item, VL_COMMON), VL_TITLE), VL_NEXT, String, title);
    return item;
}

ItemHandle ControlTest::gadget_link(ItemHandle holder, PropertySign sign, char kind, const char* feature) {
    return BaseWriting::link(holder, sign, kind, feature, "GADGET");
}

ItemHandle ControlTest::bind(ItemHandle widget_item, char kind, const char* feature) {
    return gadget_link(ensure(widget_item, VL_VALUE), VL_NEXT, kind, feature);
}

ItemHandle ControlTest::literal_integer(ItemHandle holder, PropertySign sign, int32_t value) {
    // Literals are stored as text, so -5 is written as "-5" with the Integer type.
    return literal(holder, sign, Integer, std::to_string(value).c_str());
}

ItemHandle ControlTest::group(ItemHandle widget_item, PropertySign sign) {
    return ensure(ensure(widget_item, VL_PROPERTIES), sign);
}

void ControlTest::quiet_validation(ItemHandle widget_item) {
    // ready is true by default, so the condition holds until a test sets gadget.ready to false.
    gadget_link(condition(widget_item, VL_VALID), 1, 'V', "ready");
    ItemHandle settings = group(widget_item, VL_VALIDATION);
    set_bool(settings, VL_VALIDATION_BEEP, false);
    set_bool(settings, VL_VALIDATION_SHOW, false);
}

ItemHandle ControlTest::dynamic_item(ItemHandle widget_item) {
    return ensure(group(widget_item, VL_COMMON), VL_DYNAMIC_PROPERTIES);
}

ItemHandle ControlTest::bound_entry(ItemHandle widget_item, PropertySign sign, char kind, const char* feature) {
    ItemHandle entry = ensure(dynamic_item(widget_item), sign);
    vlf_add_property(entry, Ordered, VL_DYNAMIC, nullptr);
    gadget_link(entry, VL_NEXT, kind, feature);
    return entry;
}

CLOOMRUN_Form* ControlTest::show_gadget(ItemHandle form_item, Gadget& host) {
    // Controls write to the host while the form is open, so host must live until the form is
    // closed.
    return show(form_item, corerun::handle_of(host), "GADGET");
}

void ControlTest::register_base() {
    registered_ = folder_.path("gadgets.vlf");
    // Saves the base as it stands now; forms written later are not in the file, so call this after
    // the sub-forms are complete. A failed save returns before anything is registered.
    ASSERT_EQ(vlf_saveas_base(base, registered_.c_str()), 1);
    loomrun_add_res_file(env, registered_.c_str());
}

std::string ControlTest::text_of(HWND window) {
    // The reported length leaves out the terminator, hence the extra character; the resize then
    // cuts the buffer to what was copied. "Zoe" needs a buffer of 4 and ends up with length 3, and
    // an empty title gives an empty string.
    std::u16string text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, u'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text::utf16_to_utf8(text);
}
