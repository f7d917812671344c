/*
 * Sifts blocks of sixteen starting positions by two bytes of the text, compares the rest only
 * where both match, and leaves short inputs and the tail to the library's find.
 */
#include "text_search.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

std::size_t find_text(std::string_view bytes, std::string_view text, std::size_t from) {
#if defined(__SSE2__)
    constexpr std::size_t lanes = 16;
    // The test of from comes before the subtraction, which would wrap otherwise.
    if (text.size() < 2 || from > bytes.size() || bytes.size() - from < text.size() + lanes)
        return bytes.find(text, from);
    const std::size_t last = text.size() - 1;
    const char* const data = bytes.data();
    // Positions before `end` leave room for the whole text.
    const std::size_t end = bytes.size() - last;
    const __m128i first_bytes = _mm_set1_epi8(text.front());
    const __m128i last_bytes = _mm_set1_epi8(text.back());
    std::size_t at = from;
    // Keeps the second load inside bytes: with 100 bytes and a text of 5, end is 96, and the block
    // at 80 reads up to 100.
    for (; at + lanes <= end; at += lanes) {
        const __m128i starts = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at));
        const __m128i ends = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at + last));
        auto candidates = static_cast<unsigned>(_mm_movemask_epi8(
            _mm_and_si128(_mm_cmpeq_epi8(starts, first_bytes), _mm_cmpeq_epi8(ends, last_bytes))));
        while (candidates != 0) {
            // The lowest set bit is the earliest position, so the first full match is the answer.
            const std::size_t candidate = at + static_cast<std::size_t>(__builtin_ctz(candidates));
            if (std::memcmp(data + candidate + 1, text.data() + 1, last - 1) == 0) return candidate;
            candidates &= candidates - 1;
        }
    }
    return bytes.find(text, at);
#else
    return bytes.find(text, from);
#endif
}
