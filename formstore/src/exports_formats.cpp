#include "export_support.h"

using namespace loomstore;
using namespace loomstore::exports;

VLF_EXPORT int32_t vlf_saveastext_base(FormBaseHandle base, const char* file_name) {
    VLF_CHECK(base, "vlb");
    VLF_CHECK(file_name, "file_name");
    return guarded(0, [&] {
        B(base)->SaveAsText(file_name);
        return 1;
    });
}

VLF_EXPORT int32_t vlf_saveasxml_base(FormBaseHandle base, const char* file_name) {
    VLF_CHECK(base, "vlb");
    VLF_CHECK(file_name, "file_name");
    return guarded(0, [&] {
        B(base)->SaveAsXml(file_name);
        return 1;
    });
}

VLF_EXPORT int32_t vlf_appendfromtext_base(FormBaseHandle base, const char* file_name) {
    VLF_CHECK(base, "vlb");
    VLF_CHECK(file_name, "file_name");
    return guarded(0, [&] {
        B(base)->AppendFromText(file_name);
        return 1;
    });
}
