#pragma once

#include <loomrun/widgets/StaticControl.h>

#include <memory>

class ShownPicture;

// A label showing its title, or with its picture flag a picture from a file, drawn by the
// label itself. The picture flag and the file name are both entries of the dynamic item.
class CLOOMRUN_LabelControl : public CLOOMRUN_StaticControl {
public:
    explicit CLOOMRUN_LabelControl(JNIEnv* host_table);
    ~CLOOMRUN_LabelControl() override;

    std::unique_ptr<CLOOMRUN_AbstractWidget> Clone(JNIEnv* host_table) const override;
    bool ReadProperties() override;
    bool UpdateFromHost(CLOOMRUN_AbstractWidget* cause) override;
    const char16_t* GetTypeName() override;
    void OnDrawItem(int control_id, DRAWITEMSTRUCT* data) override;

private:
    bool HasPicture();

    std::unique_ptr<ShownPicture> picture_;
};
