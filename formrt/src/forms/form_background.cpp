/*
 * Paints a form's background with the picture its settings name, drawn over the whole client area,
 * and leaves the work to the base class when no picture is to be shown or none could be had.
 */
#include "loomrun/forms/Form.h"

#include "loomrun/forms/form_signs.h"
#include "loomrun/widgets/widget_signs.h"

#include "widgets/shown_picture.h"

bool CLOOMRUN_Form::PaintBackground(HDC device_context) {
    ItemHandle settings = GetProp(widget_item(), VL_PROPERTIES, VL_FORM_SETTINGS);
    if (SettingBool(GetProp(settings, VL_PICTURE_SHOWN), VL_DYNAMIC_PICTURE_SHOWN, false)) {
        const Utf8Text name = SettingString(GetProp(settings, VL_PICTURE_FILE), VL_DYNAMIC_PICTURE_FILE);
        if (const picture::Picture* shown = background_picture_->Show(name.get()).picture) {
            RECT client{};
            // A client rectangle starts at 0, 0, so right and bottom are its width and height.
            GetClientRect(window(), &client);
            shown->draw(device_context, 0, 0, client.right, client.bottom);
            return true;
        }
    }
    return CLOOMRUN_AbstractForm::PaintBackground(device_context);
}
