#include "loomrun/forms/Form.h"

#include "loomrun/forms/form_signs.h"
#include "loomrun/widgets/WidgetServer.h"
#include "loomrun/widgets/widget_signs.h"

#include <picture/picture.h>

#include <strings.h>

#include <utility>

bool CLOOMRUN_Form::PaintBackground(HDC device_context) {
    ItemHandle settings = GetProp(widget_item_, VL_PROPERTIES, VL_FORM_SETTINGS);
    if (SettingBool(GetProp(settings, VL_PICTURE_SHOWN), VL_DYNAMIC_PICTURE_SHOWN, false)) {
        Utf8Text name = SettingString(GetProp(settings, VL_PICTURE_FILE), VL_DYNAMIC_PICTURE_FILE);
        const char* cached = background_picture_name_ == nullptr ? "" : background_picture_name_.get();
        if (name != nullptr && strcasecmp(name.get(), cached) != 0) {
            background_picture_.reset();
            background_picture_name_ = std::move(name);
            background_picture_ = std::make_unique<picture::Picture>(
                background_picture_name_.get(), picture_type_of_file(background_picture_name_.get()));
            if (background_picture_->width() == 0 || background_picture_->height() == 0) {
                background_picture_.reset();
                background_picture_name_.reset();
            }
        }
        if (background_picture_ != nullptr) {
            RECT client{};
            GetClientRect(window_, &client);
            background_picture_->draw(device_context, 0, 0, client.right, client.bottom);
            return true;
        }
    }
    return CLOOMRUN_AbstractForm::PaintBackground(device_context);
}
