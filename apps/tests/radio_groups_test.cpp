#include "form_mockup.h"
#include "program_form_bases.h"

#include "loomrun/signs.h"
#include "testing/dialog_loop.h"
#include "testing/scripted_user.h"

#include <text/utf.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

// The radio buttons of one form that share a host value, by their places in the form.
struct RadioGroup {
    std::string value;
    std::vector<std::size_t> buttons;
};

std::vector<RadioGroup> radio_groups(const FormLayout& form) {
    std::map<std::string, RadioGroup> groups;
    for (std::size_t index = 0; index < form.widgets.size(); ++index) {
        const WidgetLayout& widget = form.widgets[index];
        if (widget.sign != VL_WIDGET_RADIO_BUTTON) continue;
        RadioGroup& group = groups[widget.value];
        group.value = widget.value;
        group.buttons.push_back(index);
    }
    std::vector<RadioGroup> found;
    for (auto& [value, group] : groups) found.push_back(std::move(group));
    return found;
}

// The key goes through IsDialogMessageW, as the loop of a form takes it.
void press(HWND dialog, const char* key) {
    win32::user::key(key);
    run_dialog_loop(dialog);
}

class RadioGroups : public ScriptedUser {};

// Every radio group is closed by WS_GROUP on the control after it and opened by WS_GROUP on its
// first button; without, the arrows carry the focus to the neighbours, and a Space there acts on
// a control the user did not mean.
TEST_F(RadioGroups, ArrowKeysKeepTheFocusInEveryGroupOfTheProgramsForms) {
    std::vector<std::string> leaks;
    int walked = 0;
    for (const ProgramFormBase& base : program_form_bases()) {
        for (const FormLayout& form : form_layouts(base.text)) {
            const std::vector<RadioGroup> groups = radio_groups(form);
            if (groups.empty()) continue;
            const FormMockup mockup(form);
            for (const RadioGroup& group : groups) {
                for (const std::size_t button : group.buttons) {
                    for (const char* key : {"Up", "Down"}) {
                        ++walked;
                        SetFocus(mockup.widget(button));
                        press(mockup.window(), key);
                        const auto landed = std::ranges::find_if(group.buttons, [&](std::size_t member) {
                            return mockup.widget(member) == GetFocus();
                        });
                        if (landed != group.buttons.end()) continue;
                        std::string where = "nothing";
                        for (std::size_t index = 0; index < form.widgets.size(); ++index) {
                            if (mockup.widget(index) == GetFocus()) where = widget_name(form.widgets[index]);
                        }
                        leaks.push_back(base.program + ": " + form.name + ": " + key + " from " +
                                        widget_name(form.widgets[button]) + " lands on " + where);
                    }
                }
            }
        }
    }
    EXPECT_GT(walked, 0);
    EXPECT_THAT(leaks, ::testing::IsEmpty());
}

}  // namespace
