#include "host_classes.h"

#include <corerun/corerun.hpp>
#include <loomrun/link_signs.h>
#include <loomstore.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A feature that a link of the form base names.
struct NamedFeature {
    std::string class_name;
    std::string feature;
    char kind;
    bool is_static;
};

const char* text_of(ItemHandle link, PropertySign sign) {
    ItemHandle item = vlf_get_prop(link, sign);
    return item != nullptr ? vlf_get_prop_str(item) : nullptr;
}

void collect(ItemHandle item, std::vector<NamedFeature>& found) {
    const char* class_name = text_of(item, VL_CLASS_NAME);
    const char* feature = text_of(item, VL_FEATURE_NAME);
    ItemHandle kind = vlf_get_prop(item, VL_KIND);
    if (class_name != nullptr && feature != nullptr && kind != nullptr)
        found.push_back({class_name, feature, vlf_get_prop_char(kind), vlf_get_prop(item, VL_STATIC) != nullptr});
    for (ItemPosition position = vlf_get_first_prop_position(item); position != 0;
         position = vlf_get_next_prop_position(item, position))
        collect(vlf_item_by_position(item, position), found);
}

// Whether the host table finds the feature as the runtime asks for it.
bool registered(JNIEnv* env, const NamedFeature& named) {
    jclass host_class = env->FindClass(named.class_name.c_str());
    if (host_class == nullptr) {
        env->ExceptionClear();
        return false;
    }
    const bool is_attribute = named.kind == 'V' || named.kind == 'v';
    const char* name = named.feature.c_str();
    const bool found = is_attribute ? (named.is_static ? env->GetStaticFieldID(host_class, name, "I") != nullptr
                                                       : env->GetFieldID(host_class, name, "I") != nullptr)
                                    : (named.is_static ? env->GetStaticMethodID(host_class, name, "()V") != nullptr
                                                       : env->GetMethodID(host_class, name, "()V") != nullptr);
    env->ExceptionClear();
    return found;
}

TEST(FormNames, EveryFeatureTheFormsBindIsRegistered) {
    register_host_classes();
    const FormBaseHandle base = vlf_open_base("DOCPAGES.VLF");
    ASSERT_NE(base, nullptr);
    std::vector<NamedFeature> features;
    collect(vlf_get_form_root(base), features);
    vlf_close_base(base);

    JNIEnv* env = get_jni_table(0);
    std::vector<std::string> bound;
    std::vector<std::string> missing;
    for (const NamedFeature& named : features) {
        const std::string shown = named.class_name + '.' + named.feature;
        bound.push_back(shown);
        if (!registered(env, named)) missing.push_back(shown);
    }
    EXPECT_THAT(missing, ::testing::IsEmpty());
    EXPECT_THAT(bound, ::testing::IsSupersetOf({"DOCPAGES.repository", "QNAPI_SERVER.repository", "QNAPI_REPOSITORY.projects",
                                                "QNAPI_REPOSITORY.libraries", "QNAPI_PROJECT.name", "QNAPI_LIBRARY.name",
                                                "DOCPAGES.selected_project", "DOCPAGES.selected_library",
                                                "DOCPAGES.view_kind", "DOCPAGES.index_kind", "DOCPAGES.is_selected",
                                                "DOCPAGES.is_view_project", "DOCPAGES.is_view_library",
                                                "DOCPAGES.generate_html", "DISPLAYABLE.display", "DISPLAYABLE.accept",
                                                "DISPLAYABLE.cancel"}));
}

}  // namespace
