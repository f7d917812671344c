#pragma once

#include <loomrun/interface/CResourceLibraryEntry.h>

#include <loomstore.h>

#include <memory>
#include <string>
#include <vector>

// The form bases the runtime has open, searched from the last registered to the first.
// Failures show assertion boxes and leave the list as it was.
class CResourceLibrary {
public:
    // Registers "VL.VLF" and the base named by the last "-=name" or "/=name" of the arguments
    // after the first as default bases. The program path locates bases named without a folder.
    CResourceLibrary(const std::vector<std::string>& arguments, std::string program_path);
    virtual ~CResourceLibrary();
    CResourceLibrary(const CResourceLibrary&) = delete;
    CResourceLibrary& operator=(const CResourceLibrary&) = delete;

    // A known name changes nothing. A missing default base is skipped without a word.
    void Add(const char* name, bool is_default);
    // The base leaves the search; it stays open for the forms made from it.
    void Remove(const char* name);
    // Names compare in upper case.
    CResourceLibraryEntry* Find(const char* name) const;
    ItemHandle Lookup(const char* class_name, int form_number) const;
    bool IsEmpty() const { return entries_.empty(); }

    int count() const { return static_cast<int>(entries_.size()); }
    // 0-based, in the order of registration.
    CResourceLibraryEntry* entry(int index) const { return entries_[index].get(); }

private:
    std::vector<std::unique_ptr<CResourceLibraryEntry>> entries_;
    // Out of the search, open until the library ends.
    std::vector<std::unique_ptr<CResourceLibraryEntry>> removed_;
    std::string program_path_;
};

// The library of the runtime's state, null until a display, add or remove call made it; its
// bases stay open until the state ends.
CResourceLibrary* loomrun_resource_library();
// Made from the running program's arguments and path at the first call.
CResourceLibrary& loomrun_make_resource_library();
