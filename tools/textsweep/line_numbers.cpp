/*
 * Counts line ends, in blocks where SSE2 is available and byte by byte otherwise, and keeps a
 * running line number across windows. Within a window `at` advances the count, and `pass`
 * completes it before the next window, so no byte is counted twice.
 */
#include "line_numbers.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

std::size_t count_line_ends(std::string_view bytes) {
    std::size_t count = 0;
    std::size_t at = 0;
#if defined(__SSE2__)
    constexpr std::size_t lanes = 16;
    // A lane's byte counter holds at most 255 before it is summed into `count`.
    constexpr std::size_t rounds_per_sum = 255;
    const char* const data = bytes.data();
    const __m128i line_end = _mm_set1_epi8('\n');
    const __m128i zero = _mm_setzero_si128();
    while (bytes.size() - at >= lanes) {
        const std::size_t rounds = std::min((bytes.size() - at) / lanes, rounds_per_sum);
        __m128i counters = zero;
        for (std::size_t round = 0; round < rounds; ++round, at += lanes) {
            const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at));
            // A match compares as -1 in its lane.
            counters = _mm_sub_epi8(counters, _mm_cmpeq_epi8(block, line_end));
        }
        // Each half's eight counters add up to at most 8 * 255 = 2040, which fits the 16-bit
        // elements 0 and 4 read below.
        const __m128i sums = _mm_sad_epu8(counters, zero);
        count += static_cast<std::size_t>(_mm_extract_epi16(sums, 0)) +
                 static_cast<std::size_t>(_mm_extract_epi16(sums, 4));
    }
#endif
    return count + static_cast<std::size_t>(std::count(bytes.begin() + static_cast<std::ptrdiff_t>(at), bytes.end(), '\n'));
}

std::uint64_t LineNumbers::at(std::string_view window, std::size_t offset) {
    number_ += count_line_ends(window.substr(counted_, offset - counted_));
    counted_ = offset;
    return number_;
}

void LineNumbers::pass(std::string_view window) {
    number_ += count_line_ends(window.substr(counted_));
    counted_ = 0;
}
