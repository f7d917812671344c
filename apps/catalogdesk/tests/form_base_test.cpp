#include "host_classes.h"
#include "project_adapters.h"

#include "formhost_testing/form_bindings.h"

#include <corerun/corerun.hpp>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

TEST(CatalogdeskFormBase, EveryFeatureTheFormsBindIsRegistered) {
    register_host_classes();
    // An array class joins the registry when its first array gets a handle, which the list of
    // messages does before the form asks for its count.
    corerun::Array<MessageAdapter*>::define_class();
    const FormBindings bindings = embedded_form_bindings("VLF");

    EXPECT_THAT(bindings.unregistered, ::testing::IsEmpty());
    // CATALOGDESK finds display and accept through DISPLAYABLE; the others are the project's
    // adapters the lists and combo boxes show.
    EXPECT_THAT(bindings.bound,
                ::testing::IsSupersetOf({"CATALOGDESK.title", "CATALOGDESK.save_as", "CATALOGDESK.nm_type",
                                         "CATALOGDESK.sort_by_mode", "CATALOGDESK.display", "CATALOGDESK.accept",
                                         "MESSAGES_BUILDER.msg_types", "MESSAGE_DSC.editable_text",
                                         "MESSAGE_TYPE_DSC.name", "STANDARD_MESSAGES.reset",
                                         "ARRAY[MESSAGE_DSC].count"}));
}

}  // namespace
