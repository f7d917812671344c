#pragma once

#include "form_fixture.h"

#include "testing/temp_folder.h"

#include <corerun/corerun.hpp>

#include <cstdint>
#include <string>

// The host class the control tests bind to.
struct Gadget : corerun::Object {
    bool data_was_accepted = false;
    std::int32_t sys_id = 0;
    bool ready = true;
    std::string text = "Ann";
    std::int32_t number = 41;
    double amount = 1.7504;
    bool flag = false;
    std::int32_t choice = 2;
    std::int32_t low = 0;
    std::int32_t high = 100;
    std::int32_t low_reads = 0;
    std::int32_t high_reads = 0;
    std::int32_t year = 0;
    std::int32_t month = 0;
    std::int32_t day_of_week = 0;
    std::int32_t day = 0;
    std::int32_t hour = 0;
    std::int32_t minute = 0;
    std::int32_t second = 0;
    std::int32_t millisecond = 0;
    std::int32_t clicks = 0;
    std::int32_t updates = 0;
    std::int32_t stores = 0;  // number's assignments
    std::string picture;
    Gadget* partner = nullptr;
};

// Registers GADGET once per process.
void register_gadget_host();

// Forms of GADGET written into the test's base, shown for a gadget without a modal loop.
class ControlTest : public FormTest {
protected:
    ControlTest();
    ~ControlTest() override;

    // A popup form with a client area of 400 by 300; without a number the next unused one.
    ItemHandle gadget_form(int32_t number = 0, const char* title = "Gadget");
    // A widget item with every required property; the title is a literal when given.
    static ItemHandle control(ItemHandle form_item, PropertySign sign, const Geometry& geometry, int32_t style,
                              const char* title = nullptr);
    // A one-link chain of GADGET under the sign.
    static ItemHandle gadget_link(ItemHandle holder, PropertySign sign, char kind, const char* feature);
    // The widget's value binding (114/93).
    static ItemHandle bind(ItemHandle widget_item, char kind, const char* feature);
    // A literal integer chain under the sign.
    static ItemHandle literal_integer(ItemHandle holder, PropertySign sign, int32_t value);
    // The group under 44 of the widget item.
    static ItemHandle group(ItemHandle widget_item, PropertySign sign);
    // The valid condition V ready, failing without a beep or a message.
    static void quiet_validation(ItemHandle widget_item);
    // The widget's dynamic-property item.
    static ItemHandle dynamic_item(ItemHandle widget_item);
    // A bound entry of the dynamic item: it carries 185 and the chain.
    static ItemHandle bound_entry(ItemHandle widget_item, PropertySign sign, char kind, const char* feature);

    // The gadget's form shown without a modal loop; close it with close().
    CLOOMRUN_Form* show_gadget(ItemHandle form_item, Gadget& host);
    CLOOMRUN_Form* show_gadget(ItemHandle form_item) { return show_gadget(form_item, gadget); }

    // Saves the test's base to a file and registers it, so forms find their sub-forms; the
    // fixture removes it again.
    void register_base();

    static std::string text_of(HWND window);

    Gadget gadget;
    Gadget partner;

private:
    TempFolder folder_;
    std::string registered_;
    int32_t last_number_ = 100;
};
