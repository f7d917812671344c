#include "mix_mode.h"

namespace win32 {

// A mix mode less one is a table of four results, indexed by pattern bit times two plus
// destination bit; a ternary operation's table of eight adds the source bit between them.
std::uint8_t rop3_of_mix(int mix_mode) {
    const unsigned table = static_cast<unsigned>(mix_mode - 1) & 0xFu;
    std::uint8_t rop3 = 0;
    for (int term = 0; term < 8; ++term) {
        const int pattern = term >> 2 & 1;
        const int destination = term & 1;
        if (table >> (pattern << 1 | destination) & 1u) rop3 |= static_cast<std::uint8_t>(1u << term);
    }
    return rop3;
}

void mix_fill(const Canvas& canvas, const DeviceContext& dc, const RECT& rect, const Pattern& pattern) {
    fill_rect(canvas, rect, pattern, rop3_of_mix(dc.state.mix_mode));
}

}  // namespace win32
