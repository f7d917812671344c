#include "forward_cases.h"

#include "testing/scripted_user.h"

#include <gtest/gtest.h>

namespace {

using BindingGroups = ScriptedUser;

// Every forward of every binding group, each called once beside the window layer's own call.
TEST_F(BindingGroups, EachForwardAnswersAsTheLayersOwnCall) {
    std::vector<ForwardCase> cases;
    for (auto&& part : {window_forward_cases(), dialog_forward_cases(), message_forward_cases(),
                        geometry_forward_cases(), drawing_forward_cases(), text_and_image_forward_cases()})
        cases.insert(cases.end(), part.begin(), part.end());
    for (const ForwardCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.check();
    }
}

}  // namespace
