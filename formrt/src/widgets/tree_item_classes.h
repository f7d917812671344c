#pragma once

#include <jni.h>

#include <utility>
#include <vector>

// The features of one class of tree items, each looked up on that class; null where the class
// has none.
struct TreeItemFeatures {
    jmethodID count = nullptr;
    jmethodID child = nullptr;
    jmethodID text = nullptr;
    jmethodID is_parent = nullptr;
    jmethodID bitmap = nullptr;
    jmethodID selected_bitmap = nullptr;
    jmethodID icon = nullptr;
    jmethodID selected_icon = nullptr;
    jmethodID expand_to_item = nullptr;
    jfieldID expanded = nullptr;
};

// The classes a tree's items met so far with their features, so that a walk over many items of
// few classes looks each feature up once. It holds a lasting reference to each class while it
// lives.
class TreeItemClasses {
public:
    explicit TreeItemClasses(JNIEnv* host_table) : host_table_(host_table) {}
    ~TreeItemClasses();
    TreeItemClasses(const TreeItemClasses&) = delete;
    TreeItemClasses& operator=(const TreeItemClasses&) = delete;

    const TreeItemFeatures& Of(jobject item);

private:
    JNIEnv* host_table_;
    std::vector<std::pair<jclass, TreeItemFeatures>> known_;
};
