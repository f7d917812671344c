#pragma once

#include "text_names.h"

namespace loomstore {

// A text form file with the two name servers that name its items, read from the name files
// when the file is made and released with it. Its heirs write and read text form bases.
class CTextFormFile {
public:
    CTextFormFile() = default;
    virtual ~CTextFormFile() = default;
    CTextFormFile(const CTextFormFile&) = delete;
    CTextFormFile& operator=(const CTextFormFile&) = delete;

    // Opens the file for writing or for reading, as the heir does.
    virtual void Open(const char* file_name) = 0;

protected:
    const text_form::TextFormNames names;
};

}  // namespace loomstore
