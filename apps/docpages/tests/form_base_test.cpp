#include "host_classes.h"

#include "formhost_testing/form_bindings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

TEST(FormNames, EveryFeatureTheFormsBindIsRegistered) {
    register_host_classes();
    const FormBindings bindings = embedded_form_bindings("DOCPAGES.VLF");

    EXPECT_THAT(bindings.unregistered, ::testing::IsEmpty());
    EXPECT_THAT(bindings.bound,
                ::testing::IsSupersetOf({"DOCPAGES.repository", "QNAPI_SERVER.repository", "QNAPI_REPOSITORY.projects",
                                         "QNAPI_REPOSITORY.libraries", "QNAPI_PROJECT.name", "QNAPI_LIBRARY.name",
                                         "DOCPAGES.selected_project", "DOCPAGES.selected_library", "DOCPAGES.view_kind",
                                         "DOCPAGES.index_kind", "DOCPAGES.is_selected", "DOCPAGES.is_view_project",
                                         "DOCPAGES.is_view_library", "DOCPAGES.generate_html", "DISPLAYABLE.display",
                                         "DISPLAYABLE.accept", "DISPLAYABLE.cancel"}));
}

}  // namespace
