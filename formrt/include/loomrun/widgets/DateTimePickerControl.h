#pragma once

#include <loomrun/widgets/IndependentControl.h>

#include <array>

// A date and time in the standard picker, exchanged with the host either through a Java host's
// java.util.Calendar or through one integer binding per part of the date. Parts without a
// binding keep what the picker held, at first the UTC time of the widget's making.
class CLOOMRUN_DateTimePickerControl : public CLOOMRUN_IndependentControl {
public:
    explicit CLOOMRUN_DateTimePickerControl(JNIEnv* host_table);

    std::unique_ptr<CLOOMRUN_AbstractWidget> Clone(JNIEnv* host_table) const override;
    bool ReadProperties() override;
    bool Create(HWND parent, int child_id) override;
    LRESULT OnNotify(WPARAM control_id, NMHDR* header) override;
    bool UpdateFromHost(CLOOMRUN_AbstractWidget* cause) override;

    // Year, month, day of week, day, hour, minute, second, milliseconds: SYSTEMTIME's order.
    static constexpr std::size_t part_count = 8;

private:
    // The host's calendar; null when it gives none.
    jobject BoundCalendar();
    // False when the host gave no calendar.
    bool ShowCalendar();
    bool StoreCalendar();
    bool StoreParts();

    ItemHandle calendar_binding_ = nullptr;
    std::array<ItemHandle, part_count> part_bindings_{};
    SYSTEMTIME date_{};
};
