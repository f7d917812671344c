/*
 * Connects a date and time picker to the host, either through one Calendar object or through
 * separately bound integer parts. A bound calendar takes precedence in both directions, and the
 * parts are then ignored. Both ways share date_, which holds the last known date: UpdateFromHost
 * changes its fields and sends it to the window, while OnNotify replaces it with the user's choice
 * and writes it out. After a successful write the form is refreshed. The table of parts drives the
 * loops, and its order matches part_bindings_.
 */
#include "loomrun/widgets/DateTimePickerControl.h"

#include "loomrun/binding.h"
#include "loomrun/forms/Form.h"
#include "loomrun/link_signs.h"
#include "loomrun/string_conversions.h"
#include "loomrun/widgets/control_signs.h"
#include "loomrun/widgets/widget_failures.h"
#include "loomrun/widgets/widget_signs.h"

#include "calendar_fields.h"
#include "forms/form_assertions.h"
#include "host_table.h"
#include "interface/host_frame.h"

#include <commctrl.h>

namespace {

// One row describes one component of the date. The member pointers let the same loop reach the
// right field of SYSTEMTIME and the matching Calendar constant without a case for each part.
struct Part {
    PropertySign sign;          // under the widget item's 114
    PropertySign dynamic_sign;  // in the dynamic item
    WORD SYSTEMTIME::*field;
    jint CalendarFields::*calendar_field;
    const char16_t* update_failure;  // null for the day of week, which is never read
    const char16_t* change_failure;
};

// A row's position is also its index in part_bindings_, and the array's length is fixed by
// part_count.
const Part parts[CLOOMRUN_DateTimePickerControl::part_count] = {
    {VL_DATE_YEAR, VL_DYNAMIC_DATE_YEAR, &SYSTEMTIME::wYear, &CalendarFields::year,
     u"Date Time Picker Control Exception (update - Year)", u"Date Time Picker Control Exception (OnNotify - Year)"},
    {VL_DATE_MONTH, VL_DYNAMIC_DATE_MONTH, &SYSTEMTIME::wMonth, &CalendarFields::month,
     u"Date Time Picker Control Exception (update - Month)", u"Date Time Picker Control Exception (OnNotify - Month)"},
    {VL_DATE_DAY_OF_WEEK, VL_DYNAMIC_DATE_DAY_OF_WEEK, &SYSTEMTIME::wDayOfWeek, &CalendarFields::day_of_week, nullptr,
     u"Date Time Picker Control Exception (OnNotify - Day Of Week)"},
    {VL_DATE_DAY, VL_DYNAMIC_DATE_DAY, &SYSTEMTIME::wDay, &CalendarFields::day_of_month,
     u"Date Time Picker Control Exception (update - Day)", u"Date Time Picker Control Exception (OnNotify - Day)"},
    {VL_DATE_HOUR, VL_DYNAMIC_DATE_HOUR, &SYSTEMTIME::wHour, &CalendarFields::hour_of_day,
     u"Date Time Picker Control Exception (update - Hour)", u"Date Time Picker Control Exception (OnNotify - Hour)"},
    {VL_DATE_MINUTE, VL_DYNAMIC_DATE_MINUTE, &SYSTEMTIME::wMinute, &CalendarFields::minute,
     u"Date Time Picker Control Exception (update - Minute)",
     u"Date Time Picker Control Exception (OnNotify - Minute)"},
    {VL_DATE_SECOND, VL_DYNAMIC_DATE_SECOND, &SYSTEMTIME::wSecond, &CalendarFields::second,
     u"Date Time Picker Control Exception (update - Second)",
     u"Date Time Picker Control Exception (OnNotify - Second)"},
    {VL_DATE_MILLISECOND, VL_DYNAMIC_DATE_MILLISECOND, &SYSTEMTIME::wMilliseconds, &CalendarFields::millisecond,
     u"Date Time Picker Control Exception (update - Milliseconds)",
     u"Date Time Picker Control Exception (OnNotify - Milliseconds)"},
};

constexpr const char16_t* calendar_failure = u"Date Time Picker Control Exception\n(getting Calendar object failed)";
constexpr const char* missing_set = "Function \"set\" not found in the Calendar class";

// The calendar's months count from 0, the picker's from 1.
int month_offset(const Part& part) { return part.field == &SYSTEMTIME::wMonth ? 1 : 0; }

jvalue int_value(jint number) {
    jvalue value = zero_value();
    value.i = number;
    return value;
}

}  // namespace

CLOOMRUN_DateTimePickerControl::CLOOMRUN_DateTimePickerControl(JNIEnv* host_table)
    : CLOOMRUN_IndependentControl(host_table) {
    set_window_class(u"SysDateTimePick32");
    const INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX), ICC_DATE_CLASSES};
    // This registers the picker's window class, so it must run before the window is created.
    InitCommonControlsEx(&classes);
    // Starting from the current UTC time keeps date_ a valid date even if the host binds only some
    // of its parts.
    GetSystemTime(&date_);
}

std::unique_ptr<CLOOMRUN_AbstractWidget> CLOOMRUN_DateTimePickerControl::Clone(JNIEnv* host_table) const {
    return std::make_unique<CLOOMRUN_DateTimePickerControl>(host_table);
}

bool CLOOMRUN_DateTimePickerControl::ReadProperties() {
    if (!CLOOMRUN_CommonControl::ReadProperties()) return false;
    calendar_binding_ = GetProp(dynamic_item(), VL_DYNAMIC_CALENDAR, VL_NEXT);
    for (std::size_t index = 0; index < part_count; ++index) {
        // SelectProp chooses between the static and the dynamic entry. A part without a binding
        // ends up null, and the loops below skip it.
        part_bindings_[index] = GetProp(
            SelectProp(GetProp(widget_item(), VL_VALUE), dynamic_item(), parts[index].sign, parts[index].dynamic_sign),
            VL_NEXT);
    }
    return true;
}

bool CLOOMRUN_DateTimePickerControl::Create(HWND parent, int child_id) {
    if (!CLOOMRUN_CommonControl::Create(parent, child_id)) return false;
    const Utf8Text format(GetOption("format"));
    // With no format, or an empty one, the picker keeps its default display. The message needs an
    // existing window, so it follows the base's Create.
    if (format != nullptr && *format.get() != '\0') {
        const WideText wide(utf8_to_wide(format.get()));
        SendMessageW(window(), DTM_SETFORMATW, 0, reinterpret_cast<LPARAM>(wide.get()));
    }
    return true;
}

// The day of week is never read: the date gives it.
bool CLOOMRUN_DateTimePickerControl::UpdateFromHost(CLOOMRUN_AbstractWidget*) {
    bool read = false;
    if (calendar_binding_ != nullptr) {
        read = ShowCalendar();
    } else {
        for (std::size_t index = 0; index < part_count; ++index) {
            // Skipped parts keep what date_ already holds. If only the hour is bound, the day,
            // month and year stay as last shown or as set at construction.
            if (part_bindings_[index] == nullptr || parts[index].update_failure == nullptr) continue;
            const int32_t value = loomrun_get_integer(host_table(), host_object(), part_bindings_[index]);
            check_widget_exception(this, window_class(), parts[index].update_failure);
            date_.*parts[index].field = static_cast<WORD>(value);
            read = true;
        }
    }
    // With nothing bound, or no usable calendar, the window is left as it is and the update counts
    // as successful.
    if (!read) return true;
    // The picker can refuse a combination of parts, and the result is then false.
    return SendMessageW(window(), DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&date_)) != 0;
}

// A local reference of the caller's frame.
jobject CLOOMRUN_DateTimePickerControl::BoundCalendar() {
    const jobject calendar = loomrun_get_eif_reference_value(host_table(), host_object(), calendar_binding_).l;
    check_widget_exception(this, window_class(), calendar_failure);
    return calendar;
}

bool CLOOMRUN_DateTimePickerControl::ShowCalendar() {
    const HostFrame frame(host_table());
    const jobject calendar = BoundCalendar();
    if (calendar == nullptr) return false;
    const CalendarFields& fields = calendar_fields(host_table());
    const jmethodID get = host_table()->GetMethodID(host_table()->GetObjectClass(calendar), "get", "(I)I");
    // The exception is taken before the null test, so that a failed lookup does not leave it
    // pending for later host calls.
    if (take_host_exception(host_table()) || get == nullptr) return false;
    for (const Part& part : parts) {
        if (part.update_failure == nullptr) continue;
        // Calendar's get takes a field number. The numbers come from calendar_fields and are not
        // written out here.
        const jvalue field = int_value(fields.*part.calendar_field);
        const int32_t value = loomrun_call_int_method(host_table(), calendar, get, &field);
        check_widget_exception(this, window_class(), part.update_failure);
        date_.*part.field = static_cast<WORD>(value + month_offset(part));
    }
    return true;
}

LRESULT CLOOMRUN_DateTimePickerControl::OnNotify(WPARAM, NMHDR* header) {
    if (header == nullptr || header->code != DTN_DATETIMECHANGE) return 0;
    // The cast holds because NMDATETIMECHANGE begins with the NMHDR that the notification points
    // to.
    const auto* change = reinterpret_cast<const NMDATETIMECHANGE*>(header);
    // A picker with its check box cleared reports GDT_NONE. That is ignored, so date_ and the host
    // keep the last valid date.
    if (change->dwFlags != GDT_VALID) return 0;
    date_ = change->st;
    const bool stored = calendar_binding_ != nullptr ? StoreCalendar() : StoreParts();
    // If nothing was written the host has not changed, and the form needs no refresh.
    if (!stored) return 0;
    if (CLOOMRUN_Form* form = GetForm(); form != nullptr) form->UpdateFromHost(this);
    return 0;
}

// A calendar without the set routines gets the assertion and nothing is set.
bool CLOOMRUN_DateTimePickerControl::StoreCalendar() {
    const HostFrame frame(host_table());
    const jobject calendar = BoundCalendar();
    if (calendar == nullptr) return false;
    const CalendarFields& fields = calendar_fields(host_table());
    const jclass calendar_class = host_table()->GetObjectClass(calendar);
    // Looks up one overload of set by its signature. A failed lookup leaves a host exception
    // pending, which is dealt with here before the null result goes back.
    const auto set_method = [&](const char* signature) {
        const jmethodID method = host_table()->GetMethodID(calendar_class, "set", signature);
        if (describe_host_exception(host_table()) || method == nullptr) {
            form_assertion(host_table(), missing_set);
            take_host_exception(host_table());
            return jmethodID{};
        }
        return method;
    };
    const jmethodID set_date = set_method("(IIIIII)V");
    if (set_date == nullptr) return false;
    // The order follows set's parameters: year, month, day, hour, minute, second. Months go back
    // to counting from 0, so the picker's 3 for March is passed as 2.
    const jvalue date[] = {int_value(date_.wYear),   int_value(date_.wMonth - 1), int_value(date_.wDay),
                           int_value(date_.wHour),   int_value(date_.wMinute),    int_value(date_.wSecond)};
    host_table()->CallVoidMethodA(calendar, set_date, date);
    if (take_host_exception(host_table())) throw CRoutineCallException(host_table(), "Calendar", "set");
    // The overload with six numbers has no place for milliseconds, so they are set as a single
    // field in a second call.
    const jmethodID set_field = set_method("(II)V");
    if (set_field == nullptr) return false;
    const jvalue milliseconds[] = {int_value(fields.millisecond), int_value(date_.wMilliseconds)};
    host_table()->CallVoidMethodA(calendar, set_field, milliseconds);
    if (describe_host_exception(host_table())) throw CRoutineCallException(host_table(), "Calendar", "set");
    return true;
}

// Every bound part is written, the day of week included.
bool CLOOMRUN_DateTimePickerControl::StoreParts() {
    bool written = false;
    for (std::size_t index = 0; index < part_count; ++index) {
        if (part_bindings_[index] == nullptr) continue;
        // The values are those of SYSTEMTIME: months start at 1, and the day of week runs from 0
        // for Sunday to 6 for Saturday.
        loomrun_set_integer(host_table(), host_object(), part_bindings_[index], date_.*parts[index].field);
        check_widget_exception(this, window_class(), parts[index].change_failure);
        written = true;
    }
    // False means that no part is bound, and OnNotify then leaves the form alone.
    return written;
}
