#include "form_writer.h"

#include "loomrun/forms/form_signs.h"
#include "loomrun/link_signs.h"
#include "loomrun/widgets/widget_signs.h"

#include <windows.h>

ItemHandle FormWriter::form(int32_t number, const char* title, const Geometry& geometry) const {
    ItemHandle item = vlf_add_form(base_, class_name_, number, title);
    set_geometry(item, geometry);
    ItemHandle common = set_common(item, WS_CAPTION | WS_SYSMENU);
    set_font(common);
    literal(ensure(common, VL_TITLE), VL_NEXT, String, title);
    set_int(ensure(ensure(item, VL_PROPERTIES), VL_FORM_SETTINGS), VL_FORM_KIND, static_cast<int32_t>(FormKind::popup));
    return item;
}

ItemHandle FormWriter::widget(ItemHandle form, PropertySign sign, const Geometry& geometry, int32_t style,
                              const char* title) {
    ItemHandle item = add_widget_item(form, sign, geometry, style);
    if (title != nullptr) literal(ensure(group(item, VL_COMMON), VL_TITLE), VL_NEXT, String, title);
    return item;
}

ItemHandle FormWriter::chain(ItemHandle holder, PropertySign sign, char kind, const char* feature,
                             const char* signature) const {
    ItemHandle made = link(holder, sign, kind, feature, class_name_);
    if (java_ && signature != nullptr) vlf_add_property(made, String, VL_SIGNATURE, signature);
    return made;
}

ItemHandle FormWriter::value(ItemHandle widget_item, char kind, const char* feature, const char* signature) const {
    return chain(ensure(widget_item, VL_VALUE), VL_NEXT, kind, feature, signature);
}

void FormWriter::call(ItemHandle actions, const char* feature) const { chain(actions, 1, 'P', feature, "()V"); }

ItemHandle FormWriter::group(ItemHandle widget_item, PropertySign sign) {
    return ensure(ensure(widget_item, VL_PROPERTIES), sign);
}
