// Fills and text of the window layer on a 32-bit memory bitmap, each next to memset of the bytes
// it writes, the bound no software painting beats.
#include <benchmark/benchmark.h>
#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int width = 640;
constexpr int height = 400;

// A memory DC with a compatible bitmap of the bench's size selected into it.
class Surface {
public:
    Surface() : screen_(GetDC(nullptr)), dc_(CreateCompatibleDC(screen_)), bitmap_(CreateCompatibleBitmap(screen_, width, height)) {
        old_ = SelectObject(dc_, bitmap_);
    }
    ~Surface() {
        SelectObject(dc_, old_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
        ReleaseDC(nullptr, screen_);
    }
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    HDC dc() const { return dc_; }

private:
    HDC screen_;
    HDC dc_;
    HBITMAP bitmap_;
    HGDIOBJ old_;
};

void solid_fill(benchmark::State& state) {
    const Surface surface;
    const HBRUSH brush = CreateSolidBrush(RGB(192, 192, 192));
    const RECT all{0, 0, width, height};
    for (auto _ : state) benchmark::DoNotOptimize(FillRect(surface.dc(), &all, brush));
    DeleteObject(brush);
    state.SetBytesProcessed(state.iterations() * width * height * 4);
}
BENCHMARK(solid_fill);

void inverting_blit(benchmark::State& state) {
    const Surface surface;
    for (auto _ : state) benchmark::DoNotOptimize(PatBlt(surface.dc(), 0, 0, width, height, DSTINVERT));
    state.SetBytesProcessed(state.iterations() * width * height * 4);
}
BENCHMARK(inverting_blit);

void memset_bound(benchmark::State& state) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    for (auto _ : state) {
        std::memset(pixels.data(), 0xC0, pixels.size() * sizeof(std::uint32_t));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * width * height * 4);
}
BENCHMARK(memset_bound);

// Twenty rows of text on a solid background, as a list paints its cells.
void text_rows(benchmark::State& state) {
    const Surface surface;
    const std::u16string row = u"t04981  TABLE  INTEGER  VARCHAR  DOUBLE  precision 53";
    SetBkMode(surface.dc(), OPAQUE);
    SetBkColor(surface.dc(), RGB(255, 255, 255));
    for (auto _ : state) {
        for (int line = 0; line < 20; ++line) {
            TextOutW(surface.dc(), 2, line * 16, row.c_str(), static_cast<int>(row.size()));
        }
    }
    state.SetBytesProcessed(state.iterations() * width * 20 * 16 * 4);
}
BENCHMARK(text_rows);

// The rows the text covers, set with memset.
void text_rows_memset_bound(benchmark::State& state) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * 20 * 16);
    for (auto _ : state) {
        std::memset(pixels.data(), 0xFF, pixels.size() * sizeof(std::uint32_t));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * width * 20 * 16 * 4);
}
BENCHMARK(text_rows_memset_bound);

}  // namespace
