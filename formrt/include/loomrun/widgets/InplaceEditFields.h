#pragma once

#include <loomrun/widgets/InplaceField.h>

#include <cstdint>
#include <optional>
#include <string>

// A string cell: a text differing from the one shown is stored; a cell whose host string was
// null stores only a text that is not empty.
class CLOOMRUN_InplaceStringField : public CLOOMRUN_InplaceEditField {
public:
    CLOOMRUN_InplaceStringField(JNIEnv* host_table, const InplaceCell& cell);

protected:
    void Init() override;
    void StoreValue() override;

private:
    std::optional<std::u16string> last_text_;
};

// An integer cell. It takes digits, and a sign at the start; the text is read up to the first
// character that is no digit. A value beyond 32 bits beeps and stores nothing.
class CLOOMRUN_InplaceIntField : public CLOOMRUN_InplaceEditField {
public:
    CLOOMRUN_InplaceIntField(JNIEnv* host_table, const InplaceCell& cell);

protected:
    void Init() override;
    void StoreValue() override;
    bool AcceptChar(char16_t character) override;

private:
    int32_t last_value_ = 0;
};

// A real cell shown through its format in the process locale and read back by the same
// decimal separator; a text without a number beeps and stores nothing. The text it showed,
// left as it was, stores nothing: the host's value keeps the digits the format left out.
class CLOOMRUN_InplaceDoubleField : public CLOOMRUN_InplaceEditField {
public:
    CLOOMRUN_InplaceDoubleField(JNIEnv* host_table, const InplaceCell& cell, std::optional<std::string> format);

protected:
    void Init() override;
    void StoreValue() override;

private:
    std::string format_;
    double last_value_ = 0;
    std::u16string shown_;
};
