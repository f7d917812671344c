#pragma once

#include <loomrun/widgets/EditControl.h>

#include <string>

// An edit of a host double shown through a format, with an optional range of whole numbers.
// A text equal to the one last shown stores nothing, so a value the format rounds stays as the
// host holds it.
class CLOOMRUN_EditDoubleControl : public CLOOMRUN_EditControl {
public:
    explicit CLOOMRUN_EditDoubleControl(JNIEnv* host_table);

    std::unique_ptr<CLOOMRUN_AbstractWidget> Clone(JNIEnv* host_table) const override;
    bool ReadProperties() override;
    bool UpdateFromHost(CLOOMRUN_AbstractWidget* cause) override;
    void StoreToHost() override;
    const char16_t* GetTypeName() override;
    bool Validate() override;

private:
    ItemHandle format_binding_ = nullptr;
    std::string format_;
    std::u16string shown_text_;
    double value_ = 0;
};
