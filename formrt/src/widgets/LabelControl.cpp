#include "loomrun/widgets/LabelControl.h"

#include "loomrun/string_conversions.h"
#include "loomrun/widgets/control_signs.h"

#include "shown_picture.h"

CLOOMRUN_LabelControl::CLOOMRUN_LabelControl(JNIEnv* host_table)
    : CLOOMRUN_StaticControl(host_table), picture_(std::make_unique<ShownPicture>()) {
    set_window_class(u"Static");
}

CLOOMRUN_LabelControl::~CLOOMRUN_LabelControl() = default;

std::unique_ptr<CLOOMRUN_AbstractWidget> CLOOMRUN_LabelControl::Clone(JNIEnv* host_table) const {
    return std::make_unique<CLOOMRUN_LabelControl>(host_table);
}

const char16_t* CLOOMRUN_LabelControl::GetTypeName() { return u"Label"; }

bool CLOOMRUN_LabelControl::HasPicture() {
    return GetDynamicBool(GetProp(dynamic_item(), VL_PICTURE), GetProp(dynamic_item(), VL_DYNAMIC_PICTURE), false);
}

// The type becomes owner-drawn as a whole: an alignment left in it would make another type.
bool CLOOMRUN_LabelControl::ReadProperties() {
    if (!CLOOMRUN_CommonControl::ReadProperties()) return false;
    if (HasPicture()) ChangeStyle(SS_TYPEMASK, SS_OWNERDRAW);
    return true;
}

// A picture name bound to the host is drawn anew.
bool CLOOMRUN_LabelControl::UpdateFromHost(CLOOMRUN_AbstractWidget*) {
    if (HasPicture()) InvalidateRect(window(), nullptr, FALSE);
    return true;
}

// A file that gives no picture shows the title instead; no name shows nothing.
void CLOOMRUN_LabelControl::OnDrawItem(int, DRAWITEMSTRUCT* data) {
    if (data == nullptr) return;
    const WideText name =
        GetDynamicStr(GetProp(dynamic_item(), VL_PICTURE_NAME), GetProp(dynamic_item(), VL_DYNAMIC_PICTURE_NAME));
    const Utf8Text file(wide_to_utf8(name.get()));
    if (file == nullptr) return;
    RECT area = data->rcItem;
    const ShownPicture::Shown shown = picture_->Show(file.get());
    if (shown.failed_now) {
        SetBkMode(data->hDC, TRANSPARENT);
        DrawTextW(data->hDC, GetTitle(), -1, &area, 0);
        return;
    }
    if (shown.picture != nullptr) {
        shown.picture->draw(data->hDC, area.left, area.top, area.right - area.left, area.bottom - area.top);
    }
}
