#pragma once

#include "chain_base.h"
#include "form_base_test.h"

#include "loomrun/forms/Form.h"
#include "loomrun/forms/form_signs.h"

#include <corerun/corerun.hpp>

#include <loomstore.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The host class the form tests bind to: DISPLAYABLE's attributes and the routines of an order.
struct Order : corerun::Object {
    bool data_was_accepted = false;
    std::int32_t sys_id = 0;
    bool ready = false;
    std::int32_t number = 0;
    std::string note = "first";
    std::int32_t saves = 0;
    bool sys_id_seen = false;
    std::function<void()> on_act;  // what the routine act does
};

// A host class without DISPLAYABLE's attributes.
struct Plain : corerun::Object {
    bool ready = true;
};

// Registers ORDER and PLAIN once per process.
void register_order_host();

// Forms written into the test's base and orders to bind them to. Every test must leave no form
// behind: the fixture then finds no global reference held.
class FormTest : public FormBaseTest {
protected:
    FormTest();
    ~FormTest() override;

    // A form item of the class with every required property: client area 200 by 100 at
    // (10, 10), a literal title, the kind.
    ItemHandle add_form(int32_t number, FormKind kind, const char* title = "Order", const char* class_name = "ORDER");
    // A widget item in the form's widget list with every required property.
    ItemHandle add_widget(ItemHandle form_item, PropertySign sign);

    // A one-link chain under the sign: a feature of the class with that kind letter.
    static ItemHandle link(ItemHandle holder, PropertySign sign, char kind, const char* feature,
                           const char* class_name = "ORDER");
    // A procedure call appended to the action list.
    static ItemHandle call(ItemHandle action_list, const char* feature, const char* class_name = "ORDER");
    // The valid condition V ready and the validation settings: beep, message, text.
    static void validation(ItemHandle item, bool beep, bool show, const char* text);
    static void form_setting(ItemHandle form_item, PropertySign sign, bool value);
    // An entry of the menu list of the holder (the form's 52, or an entry for a sub-menu).
    static ItemHandle menu_entry(ItemHandle holder, const char* caption, int32_t flags = 0);
    // A Ctrl+key accelerator entry whose actions the caller adds.
    static ItemHandle accelerator(ItemHandle form_item, WORD key);

    // A form of the test's base for the object, for the test or a display call to own.
    std::unique_ptr<CLOOMRUN_Form> make_form(ItemHandle form_item, jobject host_object,
                                             const char* class_name = "ORDER");
    // The form of the item for the object shown without a loop; the test closes it.
    CLOOMRUN_Form* show(ItemHandle item, jobject host_object, const char* class_name);
    // The order's form of the item, shown the same way.
    CLOOMRUN_Form* show(ItemHandle item) { return show(item, object, "ORDER"); }
    // Destroys the form's window and deletes the closed form.
    static void close(CLOOMRUN_Form* form);
    // Whether a quit request was queued, which is then taken, and its exit code.
    static bool take_quit(WPARAM* exit_code = nullptr);

    Order order;
    Order second;
    jobject object;
    jobject second_object;
};
