#include "loomrun/forms/Form.h"

#include "loomrun/forms/form_signs.h"
#include "loomrun/widgets/WidgetServer.h"
#include "loomrun/widgets/widget_signs.h"

#include <picture/picture.h>

#include <strings.h>

#include <cstdlib>

bool CLOOMRUN_Form::PaintBackground(HDC device_context) {
    ItemHandle settings = GetProp(widget_item_, VL_PROPERTIES, VL_FORM_SETTINGS);
    if (SettingBool(GetProp(settings, VL_PICTURE_SHOWN), VL_DYNAMIC_PICTURE_SHOWN, false)) {
        char* name = SettingString(GetProp(settings, VL_PICTURE_FILE), VL_DYNAMIC_PICTURE_FILE);
        const char* cached = background_picture_name_ == nullptr ? "" : background_picture_name_;
        if (name != nullptr && strcasecmp(name, cached) != 0) {
            background_picture_.reset();
            std::free(background_picture_name_);
            background_picture_name_ = name;
            name = nullptr;
            background_picture_ = std::make_unique<picture::Picture>(background_picture_name_,
                                                                     picture_type_of_file(background_picture_name_));
            if (background_picture_->width() == 0 || background_picture_->height() == 0) {
                background_picture_.reset();
                std::free(background_picture_name_);
                background_picture_name_ = nullptr;
            }
        }
        std::free(name);
        if (background_picture_ != nullptr) {
            RECT client{};
            GetClientRect(window_, &client);
            background_picture_->draw(device_context, 0, 0, client.right, client.bottom);
            return true;
        }
    }
    return CLOOMRUN_AbstractForm::PaintBackground(device_context);
}
