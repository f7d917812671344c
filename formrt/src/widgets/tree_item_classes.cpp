/*
 * Looks up by name the methods and the field that a tree item's class offers, and caches them by
 * class. Of finds the item's class among the known ones or adds it through features_of. A feature
 * the class lacks is a normal result, so users of the table have to test for null.
 */
#include "tree_item_classes.h"

#include "host_table.h"

namespace {

// The class's routine, or null when it has none; the host's complaint is cleared.
jmethodID method_of(JNIEnv* env, jclass item_class, const char* name, const char* signature) {
    const jmethodID method = item_class != nullptr ? env->GetMethodID(item_class, name, signature) : nullptr;
    // JNI permits few calls while an exception is pending, so a failed lookup is cleared before
    // the next one starts.
    return take_host_exception(env) ? nullptr : method;
}

TreeItemFeatures features_of(JNIEnv* env, jclass item_class) {
    TreeItemFeatures features;
    features.count = method_of(env, item_class, "vl_count", "()I");
    features.child = method_of(env, item_class, "vl_item", "(I)Lox/vl/TreeItem;");
    features.text = method_of(env, item_class, "text", "()Ljava/lang/String;");
    features.is_parent = method_of(env, item_class, "is_parent", "()Z");
    features.bitmap = method_of(env, item_class, "bitmap_handle", "()I");
    features.selected_bitmap = method_of(env, item_class, "bitmap_selected_handle", "()I");
    features.icon = method_of(env, item_class, "getIcon", "()Ljava/lang/String;");
    features.selected_icon = method_of(env, item_class, "getSelectedIcon", "()Ljava/lang/String;");
    features.expand_to_item = method_of(env, item_class, "expand_to_item", "(Lox/vl/TreeItem;)Z");
    features.expanded = item_class != nullptr ? env->GetFieldID(item_class, "is_expanded", "Z") : nullptr;
    if (take_host_exception(env)) features.expanded = nullptr;
    return features;
}

}  // namespace

TreeItemClasses::~TreeItemClasses() {
    for (const auto& [item_class, features] : known_) host_table_->DeleteGlobalRef(item_class);
}

const TreeItemFeatures& TreeItemClasses::Of(jobject item) {
    const jclass item_class = host_table_->GetObjectClass(item);
    take_host_exception(host_table_);
    for (const auto& [known_class, features] : known_) {
        // Two references to one class can differ as values, so they are not compared with ==.
        if (host_table_->IsSameObject(known_class, item_class)) return features;
    }
    // A local reference ends with the native call that made it; the global one stays valid for
    // later comparisons until the destructor frees it.
    const auto kept = static_cast<jclass>(item_class != nullptr ? host_table_->NewGlobalRef(item_class) : nullptr);
    known_.emplace_back(kept, features_of(host_table_, item_class));
    // This refers into the vector, so a later call that adds a class can invalidate it.
    return known_.back().second;
}
