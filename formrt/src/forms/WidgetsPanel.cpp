/*
 * Embeds one form inside another as a child window, with its own widgets and host object. A panel
 * either comes with its form item already given, or looks the form up on the first Create, by the
 * number in its item and a class name from its binding or its container. Create then makes a
 * Static window, hangs the widget pointer on it as a window property, subclasses it and creates
 * and refreshes the children. Messages reach the object through that property, so it has to be set
 * before the subclassing and removed before the object goes.
 */
#include "loomrun/forms/WidgetsPanel.h"

#include "loomrun/CTracer.h"
#include "loomrun/binding.h"
#include "loomrun/forms/FormsContainerControl.h"
#include "loomrun/interface/CResourceLibrary.h"
#include "loomrun/link_signs.h"
#include "loomrun/runtime_state.h"
#include "loomrun/widgets/control_signs.h"
#include "loomrun/widgets/widget_failures.h"
#include "loomrun/widgets/widget_signs.h"

#include "form_assertions.h"
#include "interface/host_frame.h"

#include <string>

// A missing library and a null class name both give null, which callers treat the same as a form
// that is not registered.
ItemHandle find_registered_form(const char* class_name, int form_number) {
    const CResourceLibrary* library = loomrun_resource_library();
    return library == nullptr || class_name == nullptr ? nullptr : library->Lookup(class_name, form_number);
}

// Follows the VL_NEXT links to the end, so a binding of three linked items yields the signature
// text of the third. A last item without that text throws, as there is no class to look a form up
// in.
std::string bound_class_name(ItemHandle binding) {
    ItemHandle last = binding;
    while (ItemHandle next = vlf_get_prop(last, VL_NEXT)) last = next;
    ItemHandle signature = vlf_get_prop(last, VL_SIGNATURE);
    const char* text = signature == nullptr ? nullptr : vlf_get_prop_str(signature);
    if (text == nullptr) throw CDescriptionException("Missed class name");
    return text;
}

CLOOMRUN_WidgetsPanel::CLOOMRUN_WidgetsPanel(JNIEnv* host_table) : CLOOMRUN_AbstractForm(host_table) {
    set_window_class(u"Static");
}

CLOOMRUN_WidgetsPanel::CLOOMRUN_WidgetsPanel(JNIEnv* host_table, ItemHandle form_item, jobject object,
                                             const char* class_name, int form_number,
                                             CLOOMRUN_AbstractContainer* parent_form, ItemHandle page_item,
                                             CLOOMRUN_FormsContainerControl* forms_container)
    : CLOOMRUN_AbstractForm(host_table, form_item, object, class_name, form_number),
      page_item_(page_item),
      loaded_(true),
      forms_container_(forms_container) {
    set_container(parent_form);
    set_window_class(u"Static");
}

// Messages that still reach a window the panel leaves behind must not find it.
CLOOMRUN_WidgetsPanel::~CLOOMRUN_WidgetsPanel() {
    // The handle is null for a panel that was never created, and IsWindow screens out one Windows
    // has already destroyed, for instance together with its parent.
    if (window() == nullptr || !IsWindow(window())) return;
    RemovePropW(window(), widget_property_name);
    DestroyWindow(window());
}

std::unique_ptr<CLOOMRUN_AbstractWidget> CLOOMRUN_WidgetsPanel::Clone(JNIEnv* host_table) const {
    // Only the host table goes into the copy; the form, page item and container are not carried
    // over.
    return std::make_unique<CLOOMRUN_WidgetsPanel>(host_table);
}

const char16_t* CLOOMRUN_WidgetsPanel::GetTypeName() { return u"Page"; }

CLOOMRUN_AbstractWidget* CLOOMRUN_WidgetsPanel::GetParent() {
    // The forms container takes precedence over the plain container when the panel has both.
    if (forms_container_ != nullptr) return forms_container_;
    return container();
}

// A panel widget finds its form when it is made: by the number at 103 of its item and the class
// its binding names as written, or the class of the form around it.
void CLOOMRUN_WidgetsPanel::LoadFromItem() {
    // Set before the lookup, so a form that is not found is not searched for again by a later
    // Create.
    loaded_ = true;
    const HostFrame frame(host_table());
    const int number = GetPropInt(GetProp(widget_item(), VL_FORM_NUMBER), 0);
    std::string class_name = container() != nullptr && container()->HostClassName() != nullptr
                                 ? container()->HostClassName()
                                 : "";
    jobject object = host_object();
    if (ItemHandle binding = GetProp(widget_item(), VL_NEXT)) {
        // A binding replaces both halves of the default: the class comes from its last item, and
        // the object is the one it refers to, not the panel's own host object.
        class_name = bound_class_name(binding);
        object = loomrun_get_eif_reference_value(host_table(), host_object(), binding).l;
        loomrun_clear_exception();
    }
    page_item_ = widget_item();
    if (ItemHandle form = find_registered_form(class_name.c_str(), number)) {
        LoadContents(form, object, class_name.c_str(), number);
        return;
    }
    const std::string message = "Can not find form #" + std::to_string(number) + " of " + class_name + " class";
    // With number 3 and class Order the text reads "Can not find form #3 of Order class". The
    // method then returns normally and Create carries on with the properties.
    form_assertion(host_table(), message.c_str());
}

bool CLOOMRUN_WidgetsPanel::Create(HWND parent, int child_id) {
    // Panels constructed with their form item skip this block, since loaded_ is already true for
    // them.
    if (!loaded_) {
        LoadFromItem();
        if (!ReadProperties()) return false;
    }
    set_parent_window(parent);
    set_window(CreateWindowExW(WS_EX_NOPARENTNOTIFY | WS_EX_CONTROLPARENT, u"Static", nullptr, WS_CHILD, x(), y(),
                               width(), height(), parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(child_id)),
                               loomrun_module(), nullptr));
    if (window() == nullptr) {
        form_assertion(host_table(), "Error opening form (Cannot create widget)");
        return false;
    }
    // The property holds an untyped pointer, so the cast settles which address is stored;
    // panel_procedure casts down from that same base type. It must be in place before the next
    // line, because panel_procedure answers 1 to any message while it finds no panel.
    SetPropW(window(), widget_property_name, static_cast<CLOOMRUN_AbstractWidget*>(this));
    SubclassWindow(&panel_procedure);
    ShowWindow(window(), SW_SHOW);
    for (int index = 0; index < child_count(); ++index) {
        CLOOMRUN_AbstractWidget* each = child(index);
        // Ids follow the child order, so the third child gets first_child_id + 2. OnCreate is run
        // only for a child whose creation step succeeded, and the loop goes on either way.
        if (run_widget_step([&] { each->Create(window(), first_child_id + index); })) each->OnCreate();
    }
    // Refreshing waits until the loop over all children is done, and is left out when there is no
    // object to read values from.
    if (host_object() != nullptr) {
        for (const auto& each : children_) run_widget_step([&] { each->Refresh(nullptr); });
    }
    return true;
}

LRESULT CALLBACK CLOOMRUN_WidgetsPanel::panel_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    // Only panels put this procedure on a window.
    auto* panel = static_cast<CLOOMRUN_WidgetsPanel*>(widget_of_window(window));
    if (panel == nullptr) return 1;
    if (message == WM_DESTROY) {
        // Destruction ends here: neither WindowProc nor the previous procedure gets this message.
        panel->ForgetWindow();
        return 1;
    }
    // Fetched before the handlers run, so the last line needs nothing more from the panel,
    // whatever a handler did to it.
    const WNDPROC previous = panel->previous_window_procedure();
    LRESULT answer = 0;
    if (message == WM_VL_FORM_SHOWN) {
        run_widget_step([&] { panel->OnShow(); });
    } else {
        run_widget_step([&] { answer = panel->WindowProc(message, wparam, lparam); });
    }
    // Zero counts as not handled and passes the message to the previous procedure. The shown
    // notice leaves the answer at zero and so goes there too.
    return answer != 0 ? answer : CallWindowProcW(previous, window, message, wparam, lparam);
}

bool CLOOMRUN_WidgetsPanel::UpdateFromHost(CLOOMRUN_AbstractWidget* cause) {
    if (window() == nullptr) return false;
    WaitCursor wait;
    trace_line("=== Panel Update started ===");
    // Refreshes this panel's children alone and without force; the form around it is not touched.
    RefreshChildren(cause, false);
    trace_line("--- Panel Update finished ---");
    return true;
}

bool CLOOMRUN_WidgetsPanel::UpdateForObject(jobject object, bool force) {
    const bool refreshed =
        RefreshForObject(object, force, u"Failed to get the reference object for the widget panel");
    if (refreshed) DispatchPaints();
    return refreshed;
}

// The new reference is taken before the old one goes, so the object handed in may be the old.
void CLOOMRUN_WidgetsPanel::SetHostObject(HostObject object) {
    const HostFrame frame(host_table());
    jobject bound = object;
    // With a binding on the page item, the object handed in is the owner's and the panel holds
    // what the binding refers to in it. Without one it holds the object itself. Null stays null
    // without asking the host.
    if (ItemHandle binding = page_item_ == nullptr ? nullptr : GetProp(page_item_, VL_NEXT)) {
        bound = object == nullptr ? nullptr : loomrun_get_eif_reference_value(host_table(), object, binding).l;
        loomrun_clear_exception();
    }
    HoldHostObject(bound);
    for (const auto& each : children_) each->SetHostObject(host_object());
}

void CLOOMRUN_WidgetsPanel::ShowValidationError(const char16_t* text) {
    show_validation_error_box(container() != nullptr ? container()->window() : nullptr, text);
}

void CLOOMRUN_WidgetsPanel::MarkInvalid(const char16_t* text, bool beep) {
    // The container keeps track of the invalid widget, so without one there is nowhere to post the
    // notice.
    if (container() == nullptr) return;
    if (container()->invalid_widget() != nullptr) form_assertion(host_table(), "Invalid widget already assigned");
    container()->PostInvalidNotice(this, text, beep);
}
