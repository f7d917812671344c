/*
 * Keeps the last picture loaded from a file and answers repeated requests for the same name
 * without reading the file again.
 */
#include "shown_picture.h"

#include "loomrun/widgets/WidgetServer.h"

#include <strings.h>

#include <cstring>

ShownPicture::Shown ShownPicture::Show(const char* name) {
    if (name == nullptr) return {picture_.get(), false};
    // With nothing loaded the stored name counts as empty, so an empty request returns null
    // without reporting a failure.
    const char* loaded = name_ != nullptr ? name_.get() : "";
    if (strcasecmp(name, loaded) == 0) return {picture_.get(), false};
    picture_.reset();
    name_.reset(strdup(name));
    picture_ = std::make_unique<picture::Picture>(name, picture_type_of_file(name));
    if (picture_->width() > 0 && picture_->height() > 0) return {picture_.get(), false};
    picture_.reset();
    name_.reset();
    return {nullptr, true};
}
