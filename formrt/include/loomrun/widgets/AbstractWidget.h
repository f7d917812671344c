#pragma once

#include <loomrun/PropertyServer.h>
#include <loomrun/cecil.h>

#include <loomstore.h>

#include <gdi/owners.h>

#include <jni.h>
#include <windows.h>

#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

class CLOOMRUN_AbstractContainer;
class CLOOMRUN_Form;

// A style bit that the dynamic item's entry of the sign sets or clears.
struct DynamicStyleBit {
    PropertySign sign;
    DWORD bit;
};

// The window property through which every widget's window leads back to its widget.
constexpr const char16_t* widget_property_name = u"Resp";

// The root of every widget, container and form: one widget item of a form base tied to one
// window and to the host object its chains are evaluated on. Event operations answer the
// result of the action list they run (0 when there is none).
class CLOOMRUN_AbstractWidget : public virtual PropertyServer {
public:
    explicit CLOOMRUN_AbstractWidget(JNIEnv* host_table);
    CLOOMRUN_AbstractWidget(const CLOOMRUN_AbstractWidget&) = delete;
    CLOOMRUN_AbstractWidget& operator=(const CLOOMRUN_AbstractWidget&) = delete;
    virtual ~CLOOMRUN_AbstractWidget();

    virtual std::unique_ptr<CLOOMRUN_AbstractWidget> Clone(JNIEnv* host_table) const = 0;
    virtual bool ReadProperties();
    virtual const char16_t* GetTitle();
    virtual bool Create(HWND parent, int child_id) = 0;
    virtual bool IsActive();
    virtual CLOOMRUN_Form* GetForm();
    virtual CLOOMRUN_AbstractContainer* GetContainer();
    // The widget that lists this one among its children: its container, or for a page its forms
    // container.
    virtual CLOOMRUN_AbstractWidget* GetParent();
    virtual LRESULT WindowProc(UINT message, WPARAM wparam, LPARAM lparam) = 0;
    virtual LRESULT OnNotify(WPARAM control_id, NMHDR* header) = 0;
    virtual LRESULT OnCommand(WPARAM wparam, HWND control);
    virtual LRESULT OnScroll(WPARAM wparam, HWND control);
    virtual void OnTimer();
    virtual bool Refresh(CLOOMRUN_AbstractWidget* cause);
    virtual bool UpdateFromHost(CLOOMRUN_AbstractWidget* cause);
    virtual void StoreToHost();
    virtual void UpdateTitle();
    // True when something showing the object was refreshed.
    virtual bool UpdateForObject(jobject object, bool force);
    virtual void SetHostObject(HostObject object);
    // Owned by the widget, valid until the next call; null outside a container.
    virtual const char16_t* GetDescription();
    virtual const char16_t* GetTypeName();
    virtual int IndexOfChild(CLOOMRUN_AbstractWidget* child);
    virtual HostValue GetBoundValue() = 0;
    virtual jobject GetBoundReference() = 0;
    virtual int OnCreate();
    virtual int OnDestroy();
    virtual int OnActivate();
    virtual void OnKeyDown(WPARAM wparam, LPARAM lparam);
    virtual LRESULT OnChar(WPARAM wparam, LPARAM lparam);
    virtual int OnShow();
    virtual int OnDeactivate();
    virtual bool HasOnException();
    virtual bool OnException();
    virtual void OnDrawItem(int control_id, DRAWITEMSTRUCT* data);
    virtual LRESULT OnMeasureItem(int control_id, MEASUREITEMSTRUCT* data);
    virtual bool OnDoubleClick(int x, int y);
    virtual bool CanEnable();
    virtual bool Validate();
    virtual void ShowValidationError(const char16_t* text) = 0;
    virtual void MarkInvalid(const char16_t* text, bool beep) = 0;
    virtual void ApplyDynamicStyle(ItemHandle dynamic_item);
    virtual void ApplyDynamicExStyle(ItemHandle dynamic_item);
    // The colour its container draws its text in, encoded as the background colour; none here.
    virtual COLORREF TextColour() const;
    // Whether the widget is a button that Enter presses (default) or Escape presses and that
    // runs without validating the widget being left (cancel).
    virtual bool IsDefaultButton() const;
    virtual bool IsCancelButton() const;
    // Drag and drop, decided by the widget's drag group: whether a drag may start from it and
    // whether it takes a drop, the start of a drag at a point of its client area, the events it
    // runs as source or target, and the object a drag from it carries (null for none).
    virtual bool CanDrag();
    virtual bool CanDrop();
    virtual void BeginDrag(POINT point);
    virtual int OnDragStart();
    virtual int OnDrop();
    virtual int OnDragEnter();
    virtual int OnDragLeave();
    virtual int OnDragOver();
    virtual HostObject GetDragObject();
    virtual void OnDragBegun(HostObject dragged);
    virtual void OnDragEnd();

    // Readers of properties that a binding may override.
    static ItemHandle PreferDynamic(ItemHandle static_item, ItemHandle dynamic_item);
    ItemHandle SelectProp(ItemHandle static_holder, ItemHandle dynamic_holder, PropertySign sign) const;
    ItemHandle SelectProp(ItemHandle static_holder, ItemHandle dynamic_holder, PropertySign static_sign,
                          PropertySign dynamic_sign) const;
    bool GetDynamicBool(ItemHandle static_item, ItemHandle dynamic_item, bool default_value);
    // A copy of the bound or the static text; null when neither gives one.
    WideText GetDynamicStr(ItemHandle static_item, ItemHandle dynamic_item);
    int32_t GetDynamicInt(ItemHandle static_item, ItemHandle dynamic_item);
    // The integer, the boolean or the text at the path from the widget's own item; the default,
    // or null, when a step is missing.
    int32_t GetOwnInt(int32_t default_value, std::initializer_list<PropertySign> path) const;
    bool GetOwnBoo(bool default_value, std::initializer_list<PropertySign> path) const;
    WideText GetOwnStr(std::initializer_list<PropertySign> path) const;
    // Whether the integer at the path shares a bit with the mask; false when a step is missing.
    bool TestOwnFlags(int32_t mask, std::initializer_list<PropertySign> path) const;
    // Whether the path from the widget's own item leads to an item. When it does not, the form
    // base lacks what the widget needs, and the assertion box says so, naming the path up to its
    // first missing step; `names` names the steps, separated by '/'.
    bool HasRequiredItem(std::string_view names, std::initializer_list<PropertySign> path);
    // The assertion box for an item the widget needs and the form base lacks: it names the form,
    // the widget and the item.
    void ReportMissingItem(std::string_view item);
    // A new UTF-8 string that the caller frees with free; null when absent.
    char* GetOption(const char* name) const;

    void ApplyDynamicStyleBit(ItemHandle dynamic_item, PropertySign sign, DWORD bit);
    void ApplyDynamicStyleBits(ItemHandle dynamic_item, std::span<const DynamicStyleBit> bits);
    void ApplyDynamicExStyleBit(ItemHandle dynamic_item, PropertySign sign, DWORD bit);
    bool ApplyDynamicGeometry();

    // Conditions, event procedures and validation.
    bool CheckCondition(PropertySign sign);
    bool EvaluateCondition(ItemHandle condition);
    bool EvaluateConditionItems(ItemHandle condition);
    int RunEvent(PropertySign group, PropertySign event);
    int RunEventProcedure(ItemHandle action_list);
    int RunActionList(ItemHandle action_list);
    int RunLoop(ItemHandle action);
    int RunIf(ItemHandle action);
    int RunSetFocus(ItemHandle action);
    static ItemHandle FindRescue(ItemHandle action_list);
    bool RunRescue(ItemHandle rescue_list);
    void ReportInvalid(ItemHandle settings);
    // The entry of the drag group, or the dynamic item's entry of the sign when that is bound.
    ItemHandle DragProp(PropertySign sign) const;

    // Reads the properties and makes the widget's window of its class, hidden, with "Resp" on
    // it; false after the box that says why not.
    bool CreateWidgetWindow(HWND parent, int child_id);

    // What the container sets on a clone.
    void set_widget_item(ItemHandle item) { widget_item_ = item; }
    void set_container(CLOOMRUN_AbstractContainer* container) { container_ = container; }

    JNIEnv* host_table() const { return host_table_; }
    HostObject host_object() const { return host_object_; }
    ItemHandle widget_item() const { return widget_item_; }
    ItemHandle dynamic_item() const { return dynamic_item_; }
    HWND window() const { return window_; }
    void set_window(HWND window) { window_ = window; }
    const char16_t* window_class() const { return window_class_; }
    DWORD style() const { return style_; }
    const char16_t* title() const { return title_.get(); }
    int x() const { return x_; }
    int y() const { return y_; }
    int width() const { return width_; }
    int height() const { return height_; }
    bool auto_update() const { return auto_update_; }
    // The background colour: an own colour resolved to RGB, else the setting as stored.
    COLORREF colour() const { return colour_; }
    void set_colour(COLORREF colour) { colour_ = colour; }
    // The brush its container paints its background with; null for none.
    HBRUSH brush() const { return brush_.get(); }
    void set_background(COLORREF colour) { brush_.reset(CreateSolidBrush(colour)); }
    HFONT font() const { return font_.get(); }
    void set_font(gdi::OwnedFont font) { font_ = std::move(font); }
    WNDPROC previous_window_procedure() const { return previous_window_procedure_; }
    // Above 0 while a list widget updates its own control: storing its selection then starts no
    // form update.
    int change_counter() const { return change_counter_; }
    void raise_change_counter() { ++change_counter_; }
    void lower_change_counter() { --change_counter_; }

protected:
    CLOOMRUN_AbstractContainer* container() const { return container_; }
    HWND parent_window() const { return parent_window_; }
    DWORD ex_style() const { return ex_style_; }

    // Each class's constructor names the window class it makes.
    void set_window_class(const char16_t* window_class) { window_class_ = window_class; }
    // The dynamic item of the widget item, read again.
    void ReadDynamicItem();
    // A class's own adjustment of the styles it read or applies: the bits of clear go, then
    // those of set come.
    void ChangeStyle(DWORD clear, DWORD set);
    void ChangeExStyle(DWORD clear, DWORD set);
    void set_origin(int x, int y);
    void set_parent_window(HWND parent) { parent_window_ = parent; }
    // Puts the procedure in front of the window's own, which it keeps as the previous one.
    void SubclassWindow(WNDPROC procedure);
    // The window is being destroyed: it no longer leads back to the widget.
    void ForgetWindow();
    void set_value_kind_letter(char letter) { value_kind_letter_ = letter; }
    // Keeps the text as the description until the next call and answers it.
    const char16_t* KeepDescription(WideText text);
    // The colour setting as stored: the static colour or its bound override.
    COLORREF ColourSetting();
    // The background of a widget without a colour of its own; none here, so its parent's shows.
    virtual std::optional<COLORREF> DefaultBackground() const;

private:
    JNIEnv* host_table_;
    CLOOMRUN_AbstractContainer* container_ = nullptr;
    HostObject host_object_ = nullptr;
    ItemHandle widget_item_ = nullptr;
    BindingChain title_chain_ = nullptr;
    BindingChain resource_title_chain_ = nullptr;
    // The title chains are looked up once; a resource chain that is dropped stays dropped.
    bool title_chains_read_ = false;
    ItemHandle dynamic_item_ = nullptr;
    ItemHandle drag_item_ = nullptr;
    char value_kind_letter_ = 0;
    HWND window_ = nullptr;
    HWND parent_window_ = nullptr;
    const char16_t* window_class_ = u"";
    WideText description_;
    DWORD style_ = 0;
    DWORD ex_style_ = 0;
    WideText title_;
    int x_ = 0;
    int y_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool auto_update_ = true;
    bool handler_busy_ = false;
    COLORREF colour_ = 0x40000000;
    WNDPROC previous_window_procedure_ = nullptr;
    int change_counter_ = 0;
    gdi::OwnedBrush brush_;
    gdi::OwnedFont font_;
};

// Keeps the widget's change counter raised while it lives.
class RaisedChangeCounter {
public:
    explicit RaisedChangeCounter(CLOOMRUN_AbstractWidget& widget) : widget_(widget) { widget_.raise_change_counter(); }
    ~RaisedChangeCounter() { widget_.lower_change_counter(); }
    RaisedChangeCounter(const RaisedChangeCounter&) = delete;
    RaisedChangeCounter& operator=(const RaisedChangeCounter&) = delete;

private:
    CLOOMRUN_AbstractWidget& widget_;
};

// The widget of a window that carries "Resp"; null for any other window.
CLOOMRUN_AbstractWidget* widget_of_window(HWND window);
