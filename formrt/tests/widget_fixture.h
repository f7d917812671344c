#pragma once

#include "chain_base.h"
#include "form_base_test.h"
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

// Widget items written into the test's base, a PANEL to bind them to, and a top-level window to
// create them in.
class WidgetTest : public FormBaseTest {
protected:
    WidgetTest();
    ~WidgetTest() override;

    // A widget item in the form's widget list with every required property; its title is the
    // literal when one is given.
    ItemHandle add_widget(PropertySign sign, const char* title = nullptr);
    // A one-link chain under the sign: a PANEL feature of that kind letter.
    static ItemHandle link(ItemHandle holder, PropertySign sign, char kind, const char* feature);
    // The widget's dynamic override of the sign, marked bound or not, with its chain.
    static ItemHandle dynamic(ItemHandle widget_item, PropertySign sign, char kind, const char* feature,
                              bool bound = true);
    // A procedure call appended to the action list.
    static ItemHandle call(ItemHandle action_list, const char* feature);
    // The widget's enabled exception handler, with the message when one is given.
    static ItemHandle exception_handler(ItemHandle widget_item, const char* message = nullptr);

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

    static std::string window_text(HWND window);

    Panel panel;
    jobject object;
    ItemHandle form;
    HWND window;

private:
    std::vector<std::unique_ptr<CLOOMRUN_AbstractWidget>> widgets_;
    std::vector<std::unique_ptr<TestContainer>> containers_;
};
