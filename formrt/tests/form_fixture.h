#pragma once

#include "chain_base.h"
#include "scripted_user.h"

#include "loomrun/forms/Form.h"

#include <corerun/corerun.hpp>

#include <loomstore.h>

#include <cstdint>
#include <functional>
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

// Forms written into a base of the test's own, orders to bind them to, corerun strict with its
// reports collected, and the scripted user. Every test must leave no form behind: the fixture
// then finds no global reference held.
class FormTest : public ScriptedUser {
protected:
    FormTest();
    ~FormTest() override;

    // A form item of the class with every required property: client area 200 by 100 at
    // (10, 10), a literal title, the kind.
    ItemHandle add_form(int32_t number, int32_t kind, const char* title = "Order", const char* class_name = "ORDER");
    // A widget item in the form's widget list with every required property.
    ItemHandle add_widget(ItemHandle form_item, PropertySign sign);

    static ItemHandle ensure(ItemHandle parent, PropertySign sign);
    static void set_int(ItemHandle holder, PropertySign sign, int32_t value);
    static void set_bool(ItemHandle holder, PropertySign sign, bool value);
    // A one-link chain under the sign: a feature of the class with that kind letter.
    static ItemHandle link(ItemHandle holder, PropertySign sign, char kind, const char* feature,
                           const char* class_name = "ORDER");
    static ItemHandle literal(ItemHandle holder, PropertySign sign, ValueKind kind, const char* text);
    static ItemHandle event(ItemHandle item, PropertySign group, PropertySign sign);
    // A procedure call appended to the action list.
    static ItemHandle call(ItemHandle action_list, const char* feature, const char* class_name = "ORDER");
    // The valid condition V ready and the validation settings: beep, message, text.
    static void validation(ItemHandle item, bool beep, bool show, const char* text);
    static void form_setting(ItemHandle form_item, PropertySign sign, bool value);
    // An entry of the menu list of the holder (the form's 52, or an entry for a sub-menu).
    static ItemHandle menu_entry(ItemHandle holder, const char* caption, int32_t flags = 0);
    // A Ctrl+key accelerator entry whose actions the caller adds.
    static ItemHandle accelerator(ItemHandle form_item, WORD key);

    // A form of the test's base for the object; the test or a display call deletes it.
    CLOOMRUN_Form* make_form(ItemHandle form_item, jobject host_object, const char* class_name = "ORDER");
    // Whether a quit request was queued, which is then taken, and its exit code.
    static bool take_quit(WPARAM* exit_code = nullptr);

    static std::string utf8(const char16_t* text);
    static std::vector<std::string> box_texts();

    JNIEnv* env = get_jni_table(0);
    Order order;
    Order second;
    jobject object;
    jobject second_object;
    FormBaseHandle base;

private:
    std::vector<std::string> reports_;
    corerun::ReportSink previous_sink_;
};
