/*
 * Keeps the open form bases and finds forms in them. The constructor adds the default base and
 * then the one named on the command line; more come through Add. Lookup goes from the last added
 * to the first, so a form in a later base hides one with the same class and number in an earlier
 * base. Names are compared in upper case. The runtime state holds one library, made on first
 * request.
 */
#include "loomrun/interface/CResourceLibrary.h"

#include "loomrun/drawing.h"
#include "loomrun/error_boxes.h"
#include "loomrun/runtime_state.h"
#include "loomrun/string_conversions.h"

#include "host_strings.h"

#include "files/program_tree.h"

#include <algorithm>
#include <memory>

namespace {

constexpr const char* default_base = "VL.VLF";

// The last "-=name" or "/=name" after the program's own name; null without one.
const char* command_line_base(const std::vector<std::string>& arguments) {
    const char* named = nullptr;
    for (std::size_t index = 1; index < arguments.size(); ++index) {
        const std::string& argument = arguments[index];
        // A bare "-=" names nothing, hence the size test; "-=MY.VLF" gives "MY.VLF". The result
        // points into the arguments, so it is valid only as long as they are.
        if (argument.size() > 2 && (argument[0] == '-' || argument[0] == '/') && argument[1] == '=')
            named = argument.c_str() + 2;
    }
    return named;
}

std::u16string upper(const char* name) {
    const WideText wide(upper_case(utf8_to_wide(name)));
    return wide.get();
}


}  // namespace

CResourceLibrary::CResourceLibrary(const std::vector<std::string>& arguments, std::string program_path)
    : program_path_(std::move(program_path)) {
    const char* named = command_line_base(arguments);
    // Both go in as defaults: a missing file is passed over without a message, and Remove refuses
    // them. With no base named, the second Add finds the first entry and returns.
    Add(default_base, true);
    Add(named != nullptr ? named : default_base, true);
}

CResourceLibrary::~CResourceLibrary() = default;

void CResourceLibrary::Add(const char* name, bool is_default) {
    // Adding a name twice, in whatever case, does nothing. Find also returns null for a null name,
    // so that case goes on to the report below.
    if (Find(name) != nullptr) return;
    if (name == nullptr) {
        assertion_failed_text("Empty resource file name.", "ResourceLibrary", __LINE__);
        return;
    }
    const WideText wide(utf8_to_wide(name));
    std::string path = name;
    // The name is first tried exactly as given; only a name without a folder is then looked for
    // beside the program.
    bool exists = has_own_resource(wide.get()) || file_exists(wide.get());
    if (!exists && !path_has_folder(wide.get())) {
        // Programs keep their bases beside them; a path without a folder has nowhere else to look.
        const std::size_t cut = program_path_.rfind('/');
        // For the program "/opt/app/run" the path tried is "/opt/app/" plus the name. A program
        // path without a slash, or with its only slash in front, gives no second try.
        if (cut != std::string::npos && cut > 0) {
            path = program_path_.substr(0, cut + 1) + name;
            const WideText beside(utf8_to_wide(path.c_str()));
            exists = file_exists(beside.get());
        }
    }
    if (!exists) {
        if (!is_default) assertion_failed_text_arg("Cannot find resource file\n", name, "ResourceLibrary", __LINE__);
        return;
    }
    const FormBaseHandle base = vlf_open_base(path.c_str());
    // A file that exists but cannot be opened is reported for default bases too, unlike a missing
    // one.
    if (base == nullptr) {
        assertion_failed_text_arg("Error reading resource file\n", path.c_str(), "ResourceLibrary", __LINE__);
        return;
    }
    vlf_remove_anchors_references(base);
    // The entry is stored under the name as passed, not the path it was found at, so Find and
    // Remove work with the name the caller used.
    entries_.push_back(std::make_unique<CResourceLibraryEntry>(base, wide.get(), !is_default));
}

void CResourceLibrary::Remove(const char* name) {
    if (name == nullptr) {
        assertion_failed_text("Empty resource file name.", "ResourceLibrary", __LINE__);
        return;
    }
    CResourceLibraryEntry* entry = Find(name);
    if (entry == nullptr) {
        assertion_failed_text_arg("Remove unknown resource file\n", name, "ResourceLibrary", __LINE__);
        return;
    }
    if (!entry->removable()) {
        assertion_failed_text("You cannot remove default resource file!", "ResourceLibrary", __LINE__);
        return;
    }
    // Forms made from the base may still be on screen and read its items, so it leaves the
    // search but stays open.
    const auto found = std::find_if(entries_.begin(), entries_.end(),
                                    [&](const std::unique_ptr<CResourceLibraryEntry>& each) { return each.get() == entry; });
    // Find took the entry from this same list, so the search by address always succeeds. Moving
    // the pointer out first leaves erase an empty slot; erasing a full one would delete the entry
    // and close its base.
    removed_.push_back(std::move(*found));
    entries_.erase(found);
}

CResourceLibraryEntry* CResourceLibrary::Find(const char* name) const {
    if (name == nullptr) return nullptr;
    const std::u16string key = upper(name);
    const auto found = std::find_if(entries_.begin(), entries_.end(),
                                    [&](const std::unique_ptr<CResourceLibraryEntry>& entry) { return key == entry->name(); });
    return found == entries_.end() ? nullptr : found->get();
}

ItemHandle CResourceLibrary::Lookup(const char* class_name, int form_number) const {
    for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry)
        if (const ItemHandle form = vlf_get_form((*entry)->base(), class_name, form_number)) return form;
    return nullptr;
}

CResourceLibrary* loomrun_resource_library() { return loomrun_state().resource_library.get(); }

CResourceLibrary& loomrun_make_resource_library() {
    std::unique_ptr<CResourceLibrary>& library = loomrun_state().resource_library;
    // The arguments and the program path are read only here, so they have no effect once the
    // library exists.
    if (!library) library = std::make_unique<CResourceLibrary>(files::program_arguments(), files::running_program().string());
    return *library;
}
