#pragma once

#include <windows.h>

#include <list>
#include <mutex>

#include "resource_id.h"
#include "resource_language.h"

namespace win32 {

struct Resource {
    HMODULE module;
    ResourceId type;
    ResourceId name;
    WORD language;
    const void* data;
    DWORD size;
};

// The resources of every loaded module. Modules register while they load, in whatever order
// the loader runs their initializers, so the one table is created on first use.
class ResourceTable {
public:
    static ResourceTable& instance();

    // The entry keeps its address until removed: callers hold it as an HRSRC.
    const Resource& add(Resource resource);
    void remove(const Resource& resource);
    // Of the module's resources of that type and name, the one whose language ranks best; the
    // first registered among equals.
    const Resource* find(HMODULE module, const ResourceId& type, const ResourceId& name,
                         const LanguagePreference& languages) const;

private:
    mutable std::mutex mutex_;
    std::list<Resource> resources_;
};

}  // namespace win32
