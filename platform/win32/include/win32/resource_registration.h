#pragma once

#include <windows.h>

// The calls behind qn_embed_resource: the code it generates registers each embedded file
// while its module loads.
extern "C" {

// Makes one embedded resource findable under the module that holds module_anchor; type and
// name are integer ids or UTF-8 strings, language a LANGID (0 for neutral). Returns the
// resource, or NULL (with a message on standard error) when it cannot be registered.
QN_WIN32_API HRSRC qn_register_resource(const void* module_anchor, LPCSTR type, LPCSTR name, WORD language,
                                        const void* data, DWORD size);

// Forgets a registered resource; a null one is ignored.
QN_WIN32_API void qn_unregister_resource(HRSRC resource);
}

namespace win32 {

// Keeps a resource registered while the module that defines this object is loaded, so an
// unloaded library leaves nothing behind that points into its freed memory.
class EmbeddedResource {
public:
    EmbeddedResource(const void* module_anchor, LPCSTR type, LPCSTR name, WORD language, const void* data,
                     DWORD size)
        : resource_(qn_register_resource(module_anchor, type, name, language, data, size)) {}
    ~EmbeddedResource() { qn_unregister_resource(resource_); }
    EmbeddedResource(const EmbeddedResource&) = delete;
    EmbeddedResource& operator=(const EmbeddedResource&) = delete;

private:
    HRSRC resource_;
};

}  // namespace win32
