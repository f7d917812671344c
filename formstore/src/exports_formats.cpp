/*
 * Exports that write a form base to a text or XML file, or append a text file to one. Each
 * resolves the handle and checks the file name first, then runs the store call inside guarded,
 * whose lambda yields 1 only when that call returns without throwing.
 */
#include "export_support.h"

using namespace loomstore;
using namespace loomstore::exports;

VLF_EXPORT int32_t vlf_saveastext_base(FormBaseHandle base, const char* file_name) {
    vlbase& saved = VLF_BASE(base, "vlb");
    VLF_REQUIRE(file_name, "file_name");
    return guarded(0, [&] {
        saved.SaveAsText(file_name);
        return 1;
    });
}

VLF_EXPORT int32_t vlf_saveasxml_base(FormBaseHandle base, const char* file_name) {
    vlbase& saved = VLF_BASE(base, "vlb");
    VLF_REQUIRE(file_name, "file_name");
    return guarded(0, [&] {
        saved.SaveAsXml(file_name);
        return 1;
    });
}

VLF_EXPORT int32_t vlf_appendfromtext_base(FormBaseHandle base, const char* file_name) {
    vlbase& appended_to = VLF_BASE(base, "vlb");
    VLF_REQUIRE(file_name, "file_name");
    return guarded(0, [&] {
        appended_to.AppendFromText(file_name);
        return 1;
    });
}
