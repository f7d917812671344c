#pragma once

#include <loomrun/widgets/StaticControl.h>

#include <memory>

class ShownPicture;

// A push button whose click runs the action list at the widget item's 114. The default button
// is the one Enter presses; the cancel button the one Escape presses, which runs without the
// widget being left storing and validating its value first. With its picture flag the button
// is owner-drawn and shows a picture from a file instead of its title.
class CLOOMRUN_ButtonControl : public CLOOMRUN_StaticControl {
public:
    explicit CLOOMRUN_ButtonControl(JNIEnv* host_table);
    ~CLOOMRUN_ButtonControl() override;

    std::unique_ptr<CLOOMRUN_AbstractWidget> Clone(JNIEnv* host_table) const override;
    bool ReadProperties() override;
    LRESULT OnCommand(WPARAM wparam, HWND control) override;
    const char16_t* GetTypeName() override;
    void OnDrawItem(int control_id, DRAWITEMSTRUCT* data) override;
    void ApplyDynamicStyle(ItemHandle dynamic_item) override;
    bool IsDefaultButton() const override;
    bool IsCancelButton() const override;

protected:
    // A button without a colour of its own shows the button face.
    std::optional<COLORREF> DefaultBackground() const override;

private:
    bool HasPicture();
    void DrawTitle(HDC device_context, RECT area, UINT format, bool disabled);
    void ApplyAlignment(ItemHandle dynamic_item, PropertySign sign, DWORD mask, const DWORD (&bits)[3],
                        const char16_t* failure);

    bool cancel_ = false;
    bool default_ = false;
    std::unique_ptr<ShownPicture> picture_;
};
