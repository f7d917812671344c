#pragma once

#include <loomrun/string_conversions.h>

#include <picture/picture.h>

#include <memory>

// The picture a form or widget shows from a file. It is loaded again only when the file name
// changes, letter case aside; a file that gives no picture leaves nothing behind, so the next
// request tries it again.
class ShownPicture {
public:
    struct Shown {
        const picture::Picture* picture = nullptr;  // null when none is loaded
        bool failed_now = false;                    // this request tried the file and got nothing
    };

    // The picture of the named file (UTF-8); a null name changes nothing.
    Shown Show(const char* name);

private:
    Utf8Text name_;
    std::unique_ptr<picture::Picture> picture_;
};
