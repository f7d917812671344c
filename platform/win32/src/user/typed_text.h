#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "../window/input.h"

namespace win32 {

// The key strokes that type a text, made for one character at a time: the text waits as text.
// Characters of a US keyboard are its keys, with Shift where needed; others come as packets, as
// an input method sends them.
class TypedText final : public InputSequence {
public:
    // The text must not be empty.
    explicit TypedText(std::u16string text);

    RawInput current() const override { return strokes_[stroke_]; }
    bool advance() override;

private:
    void make_strokes();

    std::u16string text_;
    std::size_t character_ = 0;
    std::vector<RawInput> strokes_;
    std::size_t stroke_ = 0;
};

}  // namespace win32
