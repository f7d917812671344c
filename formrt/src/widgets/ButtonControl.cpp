/*
 * Runs a push button: its style is put together from stored and dynamic properties, a command runs
 * the bound event procedure, and an owner-drawn button is painted here. ReadProperties settles the
 * flags and decides on owner drawing, which a picture forces even if the style does not ask for
 * it. After a command the form is refreshed from the host, since the procedure may have changed
 * values that other widgets show. Painting works from the outside inwards on one shrinking
 * rectangle and ends with either the picture or the title.
 */
#include "loomrun/widgets/ButtonControl.h"

#include "loomrun/binding.h"
#include "loomrun/drawing.h"
#include "loomrun/forms/Form.h"
#include "loomrun/link_signs.h"
#include "loomrun/string_conversions.h"
#include "loomrun/widgets/control_signs.h"
#include "loomrun/widgets/widget_failures.h"
#include "loomrun/widgets/widget_signs.h"

#include "shown_picture.h"

namespace {

constexpr DWORD owner_drawn_bit = 0x8;
// The two bits of each direction of the text's place.
constexpr DWORD vertical_alignment = BS_TOP | BS_BOTTOM;
// Centre is both bits of a direction together, so a test has to compare the masked value and not
// look for a single bit.
constexpr DWORD horizontal_alignment = BS_LEFT | BS_RIGHT;

constexpr int frame_inset = 2;
constexpr int pressed_shift = 2;
constexpr int emboss_shift = 2;

constexpr DynamicStyleBit button_style_bits[] = {
    {VL_DYNAMIC_MULTILINE, BS_MULTILINE},
    {VL_DYNAMIC_OWNER_DRAWN, owner_drawn_bit},
    {VL_DYNAMIC_DEFAULT, BS_DEFPUSHBUTTON},
};

// The text format for the button's alignment bits; the top and the left need no flag.
UINT title_format(DWORD style) {
    UINT format = DT_NOCLIP;
    if ((style & BS_MULTILINE) == 0) format |= DT_SINGLELINE;
    if ((style & vertical_alignment) == BS_BOTTOM) format |= DT_BOTTOM;
    else if ((style & vertical_alignment) != BS_TOP) format |= DT_VCENTER;
    if ((style & horizontal_alignment) == BS_RIGHT) format |= DT_RIGHT;
    else if ((style & horizontal_alignment) != BS_LEFT) format |= DT_CENTER;
    return format;
}

// Uses the pen already selected in the device context. The area shrinks by one pixel on each side,
// so the edge drawn next falls inside the frame.
void draw_focus_frame(HDC device_context, RECT& area) {
    MoveToEx(device_context, area.left, area.top, nullptr);
    LineTo(device_context, area.left, area.bottom);
    LineTo(device_context, area.right, area.bottom);
    LineTo(device_context, area.right, area.top);
    LineTo(device_context, area.left, area.top);
    rect_inflate(&area, -1, -1);
}

}  // namespace

CLOOMRUN_ButtonControl::CLOOMRUN_ButtonControl(JNIEnv* host_table)
    : CLOOMRUN_StaticControl(host_table), picture_(std::make_unique<ShownPicture>()) {
    set_window_class(u"Button");
}

// Defined here because the unique_ptr needs the complete ShownPicture type to delete it.
CLOOMRUN_ButtonControl::~CLOOMRUN_ButtonControl() = default;

std::unique_ptr<CLOOMRUN_AbstractWidget> CLOOMRUN_ButtonControl::Clone(JNIEnv* host_table) const {
    return std::make_unique<CLOOMRUN_ButtonControl>(host_table);
}

const char16_t* CLOOMRUN_ButtonControl::GetTypeName() { return u"Button"; }

bool CLOOMRUN_ButtonControl::IsDefaultButton() const { return default_; }

bool CLOOMRUN_ButtonControl::IsCancelButton() const { return cancel_; }

// The dynamic entry is evaluated on each call, so a button can gain or lose its picture between
// two paintings.
bool CLOOMRUN_ButtonControl::HasPicture() {
    return GetDynamicBool(GetProp(widget_item(), VL_PROPERTIES, VL_BUTTON, VL_PICTURE),
                          GetProp(dynamic_item(), VL_DYNAMIC_PICTURE), false);
}

// The default flag is the style's bit 0x1 once the stored and the dynamic styles are applied.
bool CLOOMRUN_ButtonControl::ReadProperties() {
    if (!CLOOMRUN_CommonControl::ReadProperties()) return false;
    cancel_ = GetDynamicBool(GetProp(widget_item(), VL_PROPERTIES, VL_BUTTON, VL_CANCEL),
                             GetProp(dynamic_item(), VL_DYNAMIC_CANCEL), false);
    // This must be read before BS_OWNERDRAW goes in. That style is 0xB, which contains the bit
    // 0x1, so afterwards an owner-drawn button would pass for the default one.
    default_ = (style() & BS_DEFPUSHBUTTON) != 0;
    if ((style() & owner_drawn_bit) != 0 || HasPicture()) ChangeStyle(0, BS_OWNERDRAW);
    return true;
}

void CLOOMRUN_ButtonControl::ApplyDynamicStyle(ItemHandle dynamic_item) {
    CLOOMRUN_AbstractWidget::ApplyDynamicStyle(dynamic_item);
    if (dynamic_item == nullptr) return;
    ApplyDynamicStyleBits(dynamic_item, button_style_bits);
    ApplyAlignment(dynamic_item, VL_DYNAMIC_VERTICAL_ALIGNMENT, vertical_alignment,
                   {BS_TOP, BS_VCENTER, BS_BOTTOM}, u"Set Vertical alignment Exception");
    ApplyAlignment(dynamic_item, VL_DYNAMIC_HORIZONTAL_ALIGNMENT, horizontal_alignment,
                   {BS_LEFT, BS_CENTER, BS_RIGHT}, u"Set Horizontal alignment Exception");
}

// 1, 2 and 3 choose the bits; any other value leaves them clear.
void CLOOMRUN_ButtonControl::ApplyAlignment(ItemHandle dynamic_item, PropertySign sign, DWORD mask,
                                            const DWORD (&bits)[3], const char16_t* failure) {
    ItemHandle entry = GetProp(dynamic_item, sign);
    if (GetProp(entry, VL_DYNAMIC) == nullptr) return;
    // The old bits have to go first, because the new ones are added to what is there. BS_BOTTOM
    // (0x800) with BS_TOP (0x400) added would give 0xC00, which is BS_VCENTER.
    ChangeStyle(mask, 0);
    const int32_t choice = loomrun_get_integer(host_table(), host_object(), GetProp(entry, VL_NEXT));
    if (choice >= 1 && choice <= 3) ChangeStyle(0, bits[choice - 1]);
    check_widget_exception(this, window_class(), failure);
}

std::optional<COLORREF> CLOOMRUN_ButtonControl::DefaultBackground() const { return GetSysColor(COLOR_BTNFACE); }

// Every command the container hands over runs the list, whatever its notification code.
LRESULT CLOOMRUN_ButtonControl::OnCommand(WPARAM, HWND) {
    // Without an action list neither the procedure nor the refresh runs.
    if (ItemHandle actions = GetProp(widget_item(), VL_VALUE); actions != nullptr) {
        RunEventProcedure(actions);
        if (CLOOMRUN_Form* form = GetForm(); form != nullptr) form->UpdateFromHost(this);
    }
    return 0;
}

void CLOOMRUN_ButtonControl::OnDrawItem(int, DRAWITEMSTRUCT* data) {
    if (data == nullptr) return;
    const HDC device_context = data->hDC;
    RECT area = data->rcItem;
    const bool focused = (data->itemState & ODS_FOCUS) != 0;
    const bool pressed = (data->itemState & ODS_SELECTED) != 0;
    if (focused) draw_focus_frame(device_context, area);
    if (pressed) {
        DrawEdge(device_context, &area, EDGE_SUNKEN, BF_FLAT | BF_RECT);
    } else {
        DrawEdge(device_context, &area, EDGE_RAISED, BF_RECT);
    }
    // The insets add up to five pixels a side. A 100 by 30 button without focus leaves 5,5 to
    // 95,25 for its content, and the focus frame takes one pixel more on each side.
    rect_inflate(&area, -frame_inset, -frame_inset);
    if (brush() != nullptr) FillRect(device_context, &area, brush());
    rect_inflate(&area, -1, -1);
    if (focused) DrawFocusRect(device_context, &area);
    // The alignment is taken from the live window, so a style changed after creation shows at the
    // next painting.
    const UINT format = title_format(static_cast<DWORD>(GetWindowLongW(window(), GWL_STYLE)));
    rect_inflate(&area, -frame_inset, -frame_inset);
    if (pressed) {
        // Only the left and top edges move. In the 100 by 30 example the content becomes 7,7 to
        // 95,25, so a picture is drawn 88 by 18 and not 90 by 20.
        area.left += pressed_shift;
        area.top += pressed_shift;
    }
    if (HasPicture()) {
        const WideText name = GetDynamicStr(GetProp(widget_item(), VL_PROPERTIES, VL_BUTTON, VL_PICTURE_NAME),
                                            GetProp(dynamic_item(), VL_DYNAMIC_PICTURE_NAME));
        // A missing name or a picture that cannot be shown falls through to the title, so the
        // button does not stay blank.
        const Utf8Text file(wide_to_utf8(name.get()));
        if (file != nullptr) {
            if (const picture::Picture* shown = picture_->Show(file.get()).picture) {
                shown->draw(device_context, area.left, area.top, area.right - area.left, area.bottom - area.top);
                return;
            }
        }
    }
    DrawTitle(device_context, area, format, (data->itemState & ODS_DISABLED) != 0);
}

// A disabled title is embossed: white two pixels right and down, the grey text over it.
void CLOOMRUN_ButtonControl::DrawTitle(HDC device_context, RECT area, UINT format, bool disabled) {
    const char16_t* title = GetTitle();
    SetBkMode(device_context, TRANSPARENT);
    if (disabled) {
        SetTextColor(device_context, RGB(255, 255, 255));
        RECT shadow = area;
        // The shadow is drawn first so that the grey text ends up on top. An enabled title skips
        // this and keeps the text colour already set in the device context.
        shadow.left += emboss_shift;
        shadow.top += emboss_shift;
        DrawTextW(device_context, title, -1, &shadow, format);
        SetTextColor(device_context, GetSysColor(COLOR_GRAYTEXT));
    }
    DrawTextW(device_context, title, -1, &area, format);
}
