/*
 * Tests how a date picker is filled from separately bound date parts and how a change by the user
 * is written back to them. The fixture fixes the clock, picker binds a chosen set of parts, and
 * the tests compare the control's SYSTEMTIME or text with the gadget's fields. Parts left unbound
 * keep the time at which the widget was made, so the expected values depend on that clock.
 */
#include "control_fixture.h"

#include "loomrun/link_signs.h"
#include "loomrun/widgets/control_signs.h"
#include "loomrun/widgets/widget_signs.h"

#include <commctrl.h>

#include <string>
#include <vector>

using ::testing::ElementsAre;

namespace {

constexpr PropertySign date_time_sign = 23;

// The parts in the order of their signs from 166 on.
const char* const part_features[] = {"year", "month", "day_of_week", "day", "hour", "minute", "second", "millisecond"};

class DatePicker : public ControlTest {
protected:
    // The clock must be set before a widget is made, because the control starts from the current
    // time.
    DatePicker() { win32::user::set_clock(0, clock_start); }

    // A picker with the parts of these indices (0 year ... 7 milliseconds) bound.
    ItemHandle picker(ItemHandle form_item, const std::vector<int>& parts) {
        ItemHandle item = control(form_item, date_time_sign, {10, 10, 150, 22}, WS_TABSTOP);
        for (int part : parts) {
            // The part signs are consecutive, so an index serves both as offset and as position in
            // part_features: 3 gives VL_DATE_YEAR + 3 and "day". Both orders have to stay the
            // same.
            gadget_link(ensure(ensure(item, VL_VALUE), VL_DATE_YEAR + part), VL_NEXT, 'V', part_features[part]);
        }
        return item;
    }

    static SYSTEMTIME shown(const CLOOMRUN_Form* form) {
        SYSTEMTIME date{};
        // Asks the first child, so the picker has to be the first widget of the form.
        SendMessageW(form->child(0)->window(), DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&date));
        return date;
    }

    std::vector<int32_t> parts() const {
        return {gadget.year, gadget.month, gadget.day_of_week, gadget.day, gadget.hour, gadget.minute, gadget.second,
                gadget.millisecond};
    }

    // 2001-01-01 00:00 UTC, a Monday.
    static constexpr SYSTEMTIME clock_start{2001, 1, 1, 1, 0, 0, 0, 0};
};

TEST_F(DatePicker, DateAloneShowsTheTimeOfTheWidgetsMakingInUtc) {
    ItemHandle form_item = gadget_form();
    picker(form_item, {0, 1, 3});
    gadget.year = 2004;
    gadget.month = 3;
    gadget.day = 15;
    CLOOMRUN_Form* form = show_gadget(form_item);

    const SYSTEMTIME date = shown(form);
    EXPECT_EQ(date.wYear, 2004);
    EXPECT_EQ(date.wMonth, 3);
    EXPECT_EQ(date.wDay, 15);
    // The hour, minute and second are not bound; their zeros come from the clock's midnight start.
    EXPECT_EQ(date.wHour, 0);
    EXPECT_EQ(date.wMinute, 0);
    EXPECT_EQ(date.wSecond, 0);
    close(form);
}

TEST_F(DatePicker, UsersChangeWritesEveryBoundPartTheDayOfWeekToo) {
    ItemHandle form_item = gadget_form();
    ItemHandle item = picker(form_item, {0, 1, 2, 3, 4, 5, 6, 7});
    // The format puts the day first, and the Up key below raises that field from 15 to 16.
    vlf_add_property(dynamic_item(item), String, VL_OPTIONS, "format=dd.MM.yyyy");
    gadget.year = 2004;
    gadget.month = 3;
    gadget.day = 15;
    gadget.hour = 14;
    gadget.minute = 30;
    gadget_link(event(item, VL_LIFE_EVENTS, VL_ON_UPDATE), 1, 'P', "update");
    CLOOMRUN_Form* form = show_gadget(form_item);
    SetFocus(form->child(0)->window());

    win32::user::key("Up");
    win32::user::pump();
    // 16 March 2004 is a Tuesday.
    EXPECT_THAT(parts(), ElementsAre(2004, 3, 2, 16, 14, 30, 0, 0));
    // All eight parts are written by one change, yet the update routine runs once.
    EXPECT_EQ(gadget.updates, 1);
    close(form);
}

TEST_F(DatePicker, DayOfWeekAloneIsNeverReadButWritten) {
    ItemHandle form_item = gadget_form();
    picker(form_item, {2});
    gadget.day_of_week = 6;
    CLOOMRUN_Form* form = show_gadget(form_item);
    EXPECT_EQ(shown(form).wDay, 1) << "the control keeps the time of the widget's making";
    // The host's 6 is ignored: the control still shows Monday, 1 January 2001, which is weekday 1.
    EXPECT_EQ(shown(form).wDayOfWeek, 1);

    // 7 January 2001 is a Sunday, weekday 0, which differs from the 6 in the host and so proves
    // the write.
    SYSTEMTIME sunday{2001, 1, 0, 7, 0, 0, 0, 0};
    NMDATETIMECHANGE change{};
    change.nmhdr.hwndFrom = form->child(0)->window();
    change.nmhdr.idFrom = 100;
    change.nmhdr.code = DTN_DATETIMECHANGE;
    change.dwFlags = GDT_VALID;
    change.st = sunday;
    // The notification is built by hand and sent to the form, the control's parent, as a real date
    // change would be. hwndFrom and the id name the picker as sender.
    SendMessageW(form->window(), WM_NOTIFY, 100, reinterpret_cast<LPARAM>(&change));
    EXPECT_EQ(gadget.day_of_week, 0);

    change.dwFlags = GDT_NONE;
    // Weekday 3 differs from the stored 0, so a write despite GDT_NONE would show.
    change.st.wDayOfWeek = 3;
    SendMessageW(form->window(), WM_NOTIFY, 100, reinterpret_cast<LPARAM>(&change));
    EXPECT_EQ(gadget.day_of_week, 0) << "a cleared date changes nothing";
    close(form);
}

TEST_F(DatePicker, FormatOptionShapesTheShownDate) {
    ItemHandle form_item = gadget_form();
    ItemHandle item = picker(form_item, {0, 1, 3});
    vlf_add_property(dynamic_item(item), String, VL_OPTIONS, "format=dd.MM.yyyy");
    gadget.year = 2004;
    gadget.month = 3;
    gadget.day = 16;
    CLOOMRUN_Form* form = show_gadget(form_item);
    EXPECT_EQ(text_of(form->child(0)->window()), "16.03.2004");
    close(form);
}

TEST_F(DatePicker, CalendarOfAHostWithoutItIsReportedAndTheFormStillShows) {
    ItemHandle form_item = gadget_form();
    ItemHandle item = picker(form_item, {});
    // partner yields another Gadget, which is no calendar, so reading this entry fails during the
    // display.
    bound_entry(item, VL_DYNAMIC_CALENDAR, 'V', "partner");
    win32::user::answer_box("OK");
    CLOOMRUN_Form* form = show_gadget(form_item);

    // Stops the test here if there is no box, since the next lines index the first one.
    ASSERT_EQ(win32::user::boxes().size(), 1u);
    EXPECT_EQ(win32::user::boxes()[0].caption, "Unhandled exception");
    EXPECT_EQ(win32::user::boxes()[0].text, "class not found \njava.util.Calendar");
    EXPECT_TRUE(IsWindow(form->child(0)->window()));
    close(form);
}

}  // namespace
