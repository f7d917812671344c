#pragma once

#include <loomrun/widgets/EditableControl.h>

#include <cstdint>
#include <string>

// The base of the edits. Besides storing when the focus leaves, an edit whose auto-update flag
// holds stores what the user typed once the typing pauses: the timer of id 1 ticks every
// 1700 ms and the first tick more than 1700 ms after the last change stores. Only the user's
// changes count; the edit's own writes of the host value start nothing.
class CLOOMRUN_EditControl : public CLOOMRUN_EditableControl {
public:
    using CLOOMRUN_EditableControl::CLOOMRUN_EditableControl;
    ~CLOOMRUN_EditControl() override;

    bool ReadProperties() override;
    bool Create(HWND parent, int child_id) override;
    LRESULT OnCommand(WPARAM wparam, HWND control) override;
    void OnTimer() override;
    const char16_t* GetTypeName() override;
    int OnActivate() override;
    LRESULT OnChar(WPARAM wparam, LPARAM lparam) override;
    bool CanEnable() override;
    void ShowValidationError(const char16_t* text) override;
    void ApplyDynamicStyle(ItemHandle dynamic_item) override;
    bool OnLoseFocus(HWND focus_window) override;

protected:
    // Texts of a range check's failures and its message when the form base gives none.
    struct RangeTexts {
        const char16_t* maximum;
        const char16_t* minimum;
        const char16_t* message;
        const char16_t* out_of_range;
    };

    // Writes the text as the edit's own, which arms no delayed store.
    void ShowText(const std::u16string& text);
    std::u16string Text() const;
    // The range item's bounds are whole numbers; the value is compared with them as it is.
    // An out-of-range value marks the edit invalid with the range's message.
    bool CheckRange(ItemHandle range, double value, const RangeTexts& texts);

    // Set by the last StoreToHost when the text differed from the value held before.
    bool changed_ = false;
    // False while the form refresh that a delayed store starts runs: the edit keeps its text.
    bool show_ = true;
    bool pending_ = false;

private:
    UINT_PTR timer_ = 0;
    bool writing_ = false;
    DWORD change_time_ = 0;
    DWORD delay_ = 1700;
    int32_t auto_tab_ = 0;
    int32_t text_limit_ = 0;
};
