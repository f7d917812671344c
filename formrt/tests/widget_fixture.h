#pragma once

#include "chain_base.h"
#include "scripted_user.h"
#include "test_container.h"

#include "loomrun/link_signs.h"
#include "loomrun/widgets/AbstractWidget.h"
#include "loomrun/widgets/widget_signs.h"

#include <corerun/corerun.hpp>

#include <loomstore.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The host class the widget tests bind to.
struct Panel : corerun::Object {
    bool visible = true;
    bool enabled = true;
    bool valid = true;
    bool flag = false;
    std::string title = "Dynamic";
    std::string text = "Hello";
    std::string message;
    std::int32_t number = 0;
    std::int32_t steps = 0;
    std::int32_t failures_left = 0;
    std::vector<std::string> notes;  // names of the note_ routines in the order they ran
    std::vector<bool> hourglass_seen;  // one entry per call of note_cursor
};

// Registers PANEL once per process.
void register_panel_host();

// Widget items written into a base of the test's own, a PANEL to bind them to, a top-level
// window to create them in, corerun strict with its reports collected, and the scripted user.
class WidgetTest : public ScriptedUser {
protected:
    WidgetTest();
    ~WidgetTest() override;

    // A widget item in the form's widget list with every required property; its title is the
    // literal when one is given.
    ItemHandle add_widget(PropertySign sign, const char* title = nullptr);
    // The child of the sign, added as an empty container when absent.
    static ItemHandle ensure(ItemHandle parent, PropertySign sign);
    static void set_int(ItemHandle holder, PropertySign sign, int32_t value);
    static void set_bool(ItemHandle holder, PropertySign sign, bool value);
    // A one-link chain under the sign: a PANEL feature of that kind letter.
    static ItemHandle link(ItemHandle holder, PropertySign sign, char kind, const char* feature);
    // A literal chain under the sign.
    static ItemHandle literal(ItemHandle holder, PropertySign sign, ValueKind kind, const char* text,
                              char letter = 'L');
    // The widget's dynamic override of the sign, marked bound or not, with its chain.
    static ItemHandle dynamic(ItemHandle widget_item, PropertySign sign, char kind, const char* feature,
                              bool bound = true);
    static ItemHandle condition(ItemHandle widget_item, PropertySign sign);
    static ItemHandle event(ItemHandle widget_item, PropertySign group, PropertySign sign);
    // A procedure call appended to the action list.
    static ItemHandle call(ItemHandle action_list, const char* feature);

    struct Child {
        ItemHandle item;
        int32_t sign;
    };
    // A container in the parent (the test's window by default) with these children created in
    // it, ids from 100.
    TestContainer* contain(const std::vector<Child>& children, HWND parent = nullptr);

    // A clone of the registered prototype, bound to the panel, not yet created. The fixture
    // owns it and deletes it after the window, whose controls lead back to it.
    CLOOMRUN_AbstractWidget* clone(ItemHandle item, int32_t sign);
    // The same, created in the window.
    CLOOMRUN_AbstractWidget* create(ItemHandle item, int32_t sign, int child_id = 100);

    static std::string utf8(const char16_t* text);
    static std::string window_text(HWND window);

    JNIEnv* env = get_jni_table(0);
    Panel panel;
    jobject object;
    FormBaseHandle base;
    ItemHandle form;
    HWND window;

private:
    std::vector<std::unique_ptr<CLOOMRUN_AbstractWidget>> widgets_;
    std::vector<std::unique_ptr<TestContainer>> containers_;
    std::vector<std::string> reports_;
    corerun::ReportSink previous_sink_;
};
