/*
 * Gives a picture file's type number from the extension after the last point, ignoring case.
 */
#include "loomrun/widgets/WidgetServer.h"

#include <strings.h>

#include <cstring>

// "a.b.JPEG" gives 2; a null name, a missing point or another extension gives 0.
int picture_type_of_file(const char* name) {
    const char* point = name != nullptr ? std::strrchr(name, '.') : nullptr;
    if (point == nullptr) return 0;
    const char* extension = point + 1;
    if (strcasecmp(extension, "gif") == 0) return 1;
    if (strcasecmp(extension, "jpg") == 0 || strcasecmp(extension, "jpeg") == 0) return 2;
    if (strcasecmp(extension, "ico") == 0) return 3;
    return 0;
}
