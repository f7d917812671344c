/*
 * Lists the features that the links of an embedded form base name and finds out which of them the
 * host table lacks. The item tree is first walked into a plain list, then the base is closed, and
 * only then is each feature looked up through JNI. The results keep the order of the walk, and a
 * feature that several links name appears once for each.
 */
#include "formhost_testing/form_bindings.h"

#include <corerun/corerun.hpp>
#include <loomrun/link_signs.h>
#include <loomstore.h>

#include <stdexcept>

namespace {

// A feature that a link of the form base names.
struct NamedFeature {
    std::string class_name;
    std::string feature;
    // 'V' or 'v' means an attribute; any other letter is looked up as a method.
    char kind;
    bool is_static;
};

const char* text_of(ItemHandle link, PropertySign sign) {
    // Null covers a missing property, which collect takes to mean that the item is not a complete
    // link.
    ItemHandle item = vlf_get_prop(link, sign);
    return item != nullptr ? vlf_get_prop_str(item) : nullptr;
}

void collect(ItemHandle item, std::vector<NamedFeature>& found) {
    const char* class_name = text_of(item, VL_CLASS_NAME);
    const char* feature = text_of(item, VL_FEATURE_NAME);
    ItemHandle kind = vlf_get_prop(item, VL_KIND);
    // Items without all three properties add nothing but are still searched below. For the static
    // mark its presence counts, not its value.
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
        // A failed lookup leaves an exception pending, and most JNI calls are not allowed until it
        // is cleared.
        env->ExceptionClear();
        return false;
    }
    const bool is_attribute = named.kind == 'V' || named.kind == 'v';
    const char* name = named.feature.c_str();
    // Attributes are sought as int fields and methods as taking and returning nothing, so a
    // feature of the right name but another signature counts as unregistered.
    const bool found = is_attribute ? (named.is_static ? env->GetStaticFieldID(host_class, name, "I") != nullptr
                                                       : env->GetFieldID(host_class, name, "I") != nullptr)
                                    : (named.is_static ? env->GetStaticMethodID(host_class, name, "()V") != nullptr
                                                       : env->GetMethodID(host_class, name, "()V") != nullptr);
    env->ExceptionClear();
    return found;
}

}  // namespace

FormBindings embedded_form_bindings(const char* type) {
    const FormBaseHandle base = vlf_open_base(type);
    if (base == nullptr) throw std::runtime_error(std::string("no form base of type ") + type);
    std::vector<NamedFeature> features;
    collect(vlf_get_form_root(base), features);
    // Closing is possible here because the list holds its own copies of the strings.
    vlf_close_base(base);

    JNIEnv* env = get_jni_table(0);
    FormBindings bindings;
    for (const NamedFeature& named : features) {
        const std::string shown = named.class_name + '.' + named.feature;
        bindings.bound.push_back(shown);
        if (!registered(env, named)) bindings.unregistered.push_back(shown);
    }
    return bindings;
}
