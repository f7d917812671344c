/*
 * Reads the settings of a form and keeps its place in the tree of owner and child forms. A setting
 * is either bound, and then computed from the host object, or stored in the form item; the Setting
 * methods choose between the two and ReadProperties keeps most results in fields. AddChildForm and
 * RemoveChildForm keep the owner's list, the back pointer and the container in step, and the
 * destructor unlinks both directions. A new host object is passed on to the children at once.
 */
#include "loomrun/forms/Form.h"

#include "loomrun/binding.h"
#include "loomrun/forms/VLAccelerators.h"
#include "loomrun/forms/VLMenu.h"
#include "loomrun/forms/form_signs.h"
#include "loomrun/forms/form_tree.h"
#include "loomrun/link_signs.h"
#include "loomrun/string_conversions.h"
#include "loomrun/string_table.h"
#include "loomrun/widgets/widget_failures.h"
#include "loomrun/widgets/widget_signs.h"

#include "form_assertions.h"

#include "widgets/shown_picture.h"

#include <cstdlib>
#include <string>

CLOOMRUN_Form::CLOOMRUN_Form(JNIEnv* host_table)
    : CLOOMRUN_AbstractForm(host_table), background_picture_(std::make_unique<ShownPicture>()) {}

CLOOMRUN_Form::CLOOMRUN_Form(JNIEnv* host_table, ItemHandle form_item, jobject host_object, const char* class_name,
                             int form_number)
    : CLOOMRUN_AbstractForm(host_table, form_item, host_object, class_name, form_number),
      background_picture_(std::make_unique<ShownPicture>()) {}

CLOOMRUN_Form::~CLOOMRUN_Form() {
    if (window() != nullptr) {
        // Messages that still reach the window must not find a deleted form.
        RemovePropW(window(), widget_property_name);
        DestroyWindow(window());
    }
    // The owner lists its children by plain pointer and would otherwise keep one to a deleted
    // form.
    if (owner_form_ != nullptr) owner_form_->RemoveChildForm(this);
    // Child forms are not owned, so they are detached and not deleted. Clearing their owner also
    // keeps their destructors from calling back into this one.
    for (CLOOMRUN_Form* child : child_forms_) {
        child->owner_form_ = nullptr;
        child->set_container(nullptr);
    }
    // The accelerators give up the current table before the anchors forget the form.
    menu_.reset();
    accelerators_.reset();
    loomrun_forget_form(this);
}

std::unique_ptr<CLOOMRUN_AbstractWidget> CLOOMRUN_Form::Clone(JNIEnv* host_table) const {
    return std::make_unique<CLOOMRUN_Form>(host_table);
}

// Answers the chain to evaluate when the setting is marked as dynamic, and null when the stored
// value applies. The Setting methods rely on null to mean not bound.
ItemHandle CLOOMRUN_Form::BoundSetting(PropertySign dynamic_sign) const {
    ItemHandle setting = GetProp(dynamic_item(), dynamic_sign);
    return GetProp(setting, VL_DYNAMIC) != nullptr ? GetProp(setting, VL_NEXT) : nullptr;
}

// The default applies to the stored value alone; a bound setting yields what the host answers. The
// exception check comes right after the host call, before any other call can meet a pending
// exception.
bool CLOOMRUN_Form::SettingBool(ItemHandle static_item, PropertySign dynamic_sign, bool default_value) {
    ItemHandle chain = BoundSetting(dynamic_sign);
    if (chain == nullptr) return GetPropBoo(static_item, default_value);
    const bool value = loomrun_get_boolean(host_table(), host_object(), chain) != 0;
    check_widget_exception(this, window_class(), u"Get Dynamic Boolean Value Exception");
    return value;
}

int32_t CLOOMRUN_Form::SettingInt(ItemHandle static_item, PropertySign dynamic_sign) {
    ItemHandle chain = BoundSetting(dynamic_sign);
    if (chain == nullptr) return GetPropInt(static_item);
    const int32_t value = loomrun_get_integer(host_table(), host_object(), chain);
    check_widget_exception(this, window_class(), u"Get Dynamic Integer Value Exception");
    return value;
}

Utf8Text CLOOMRUN_Form::SettingString(ItemHandle static_item, PropertySign dynamic_sign) {
    ItemHandle chain = BoundSetting(dynamic_sign);
    // With neither a binding nor a stored item the result is null, which differs from an empty
    // text.
    if (chain == nullptr) return static_item == nullptr ? nullptr : Utf8Text(wide_to_utf8(GetPropStr(static_item).get()));
    Utf8Text value(wide_to_utf8(loomrun_get_string(host_table(), host_object(), chain)));
    check_widget_exception(this, window_class(), u"Get Dynamic String Value Exception");
    return value;
}

// The kind says what window the form makes: a form without one, bound or stored, is not shown.
bool CLOOMRUN_Form::ReadProperties() {
    if (!CLOOMRUN_AbstractForm::ReadProperties()) return false;
    // One of the two sources is enough. The bound one is tested first, so a form with a bound kind
    // is not reported for lacking a stored one.
    if (BoundSetting(VL_DYNAMIC_FORM_KIND) == nullptr &&
        !HasRequiredItem("Properties/Settings/Type", {VL_PROPERTIES, VL_FORM_SETTINGS, VL_FORM_KIND})) {
        return false;
    }
    ItemHandle settings = GetProp(widget_item(), VL_PROPERTIES, VL_FORM_SETTINGS);
    // The stored form of this setting is a style bit and not an item of its own, so it can't go
    // through SettingBool like the settings below.
    if (BoundSetting(VL_DYNAMIC_CENTRED) != nullptr) {
        centred_ = SettingBool(nullptr, VL_DYNAMIC_CENTRED, false);
    } else {
        centred_ = TestOwnFlags(DS_CENTER, {VL_PROPERTIES, VL_COMMON, VL_STYLE});
    }
    kind_ = static_cast<FormKind>(SettingInt(GetProp(settings, VL_FORM_KIND), VL_DYNAMIC_FORM_KIND));
    // When nothing is stored, the owner is disabled, while the two settings that follow default to
    // off.
    disable_owner_ = SettingBool(GetProp(settings, VL_DISABLE_OWNER), VL_DYNAMIC_DISABLE_OWNER, true);
    separate_ = SettingBool(GetProp(settings, VL_SEPARATE), VL_DYNAMIC_SEPARATE, false);
    single_instance_ = SettingBool(GetProp(settings, VL_SINGLE_INSTANCE), VL_DYNAMIC_SINGLE_INSTANCE, false);
    return true;
}

// Evaluated again at each call and not kept in a field, so a bound setting follows the current
// state of the host object.
bool CLOOMRUN_Form::IsEditable() {
    return SettingBool(GetProp(widget_item(), VL_PROPERTIES, VL_FORM_SETTINGS, VL_EDITABLE), VL_DYNAMIC_EDITABLE,
                       true);
}

bool CLOOMRUN_Form::IsActive() { return active_; }

CLOOMRUN_Form* CLOOMRUN_Form::GetForm() { return this; }

const char16_t* CLOOMRUN_Form::GetDescription() {
    // Form number 12 gives "Form 12". KeepDescription receives the converted text, as the
    // temporary itself ends with this statement.
    return KeepDescription(WideText(utf8_to_wide(("Form " + std::to_string(form_number_)).c_str())));
}

const char16_t* CLOOMRUN_Form::GetTypeName() { return u"Form"; }

void CLOOMRUN_Form::AddChildForm(CLOOMRUN_Form* form) {
    child_forms_.push_back(form);
    form->owner_form_ = this;
    form->set_container(this);
}

void CLOOMRUN_Form::RemoveChildForm(CLOOMRUN_Form* form) {
    // A form that is not in the list keeps its links, because they may belong to another owner.
    if (std::erase(child_forms_, form) == 0) return;
    form->owner_form_ = nullptr;
    form->set_container(nullptr);
}

// Searches this form and then its descendants for another open form with the same item and the
// same host object. The form passed in does not match itself, and forms without an object do not
// match at all. A closed form is passed over, but its children are still searched.
CLOOMRUN_Form* CLOOMRUN_Form::FindInstance(CLOOMRUN_Form* form) {
    if (this != form && !closed_ && widget_item() == form->widget_item() && host_object() != nullptr &&
        form->host_object() != nullptr && host_table()->IsSameObject(host_object(), form->host_object())) {
        return this;
    }
    for (CLOOMRUN_Form* child : child_forms_) {
        if (CLOOMRUN_Form* found = child->FindInstance(form)) return found;
    }
    return nullptr;
}

void CLOOMRUN_Form::ShowValidationError(const char16_t* text) { show_validation_error_box(window(), text); }

void CLOOMRUN_Form::MarkInvalid(const char16_t* text, bool beep) {
    // There is one slot for a pending widget, so a second notice before the first is handled would
    // replace it; this is reported, and the new notice is still posted.
    if (invalid_widget_ != nullptr) form_assertion(host_table(), "Invalid widget already assigned");
    // The form stands as its own invalid widget, so the error box and the focus go to the form's
    // window.
    PostInvalidNotice(this, text, beep);
}

void CLOOMRUN_Form::SetHostObject(HostObject object) {
    HoldHostObject(object);
    // Must follow at once, because HoldHostObject has deleted the reference the children were
    // given before.
    ReattachChildren();
}

void CLOOMRUN_Form::ReattachChildren() {
    for (const auto& child : children_) child->SetHostObject(host_object());
}
