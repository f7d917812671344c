#pragma once

#include "loomrun/widgets/DynamicControl.h"
#include "loomrun/widgets/EditableControl.h"
#include "loomrun/widgets/StaticControl.h"

class CWidgetServer;

// Widgets of the tests, standing in for the real controls under signs of their own.
constexpr int32_t test_edit_sign = 9001;
constexpr int32_t test_static_sign = 9002;
constexpr int32_t test_dynamic_sign = 9003;

// An "Edit" showing its string binding; StoreToHost writes the window text back.
class TestEditWidget : public CLOOMRUN_EditableControl {
public:
    explicit TestEditWidget(JNIEnv* host_table);

    std::unique_ptr<CLOOMRUN_AbstractWidget> Clone(JNIEnv* host_table) const override;
    const char16_t* GetTypeName() override;
    bool UpdateFromHost(CLOOMRUN_AbstractWidget* cause) override;
    void StoreToHost() override;
};

// A "Static" showing its title only.
class TestStaticWidget : public CLOOMRUN_StaticControl {
public:
    explicit TestStaticWidget(JNIEnv* host_table);

    std::unique_ptr<CLOOMRUN_AbstractWidget> Clone(JNIEnv* host_table) const override;
    const char16_t* GetTypeName() override;
};

// A "Static" showing its string binding, read-only.
class TestDynamicWidget : public CLOOMRUN_DynamicControl {
public:
    explicit TestDynamicWidget(JNIEnv* host_table);

    std::unique_ptr<CLOOMRUN_AbstractWidget> Clone(JNIEnv* host_table) const override;
    const char16_t* GetTypeName() override;
    bool UpdateFromHost(CLOOMRUN_AbstractWidget* cause) override;
};

// Registers the three prototypes; signs that have one already keep it.
void register_test_widgets(CWidgetServer& server);
