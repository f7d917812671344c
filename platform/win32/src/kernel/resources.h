#pragma once

#include <windows.h>

#include "resource_id.h"

namespace win32 {

// A resource of the module (NULL: the main program), in the language that best answers the
// requested one (see LanguagePreference); NULL when there is none.
HRSRC find_resource(HMODULE module, const ResourceId& type, const ResourceId& name, WORD language);

}  // namespace win32
