#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace picture {

// Picture types as forms name them.
enum PictureType { bmp_picture = 0, gif_picture = 1, jpeg_picture = 2, icon_picture = 3 };

// The type a file's extension names (".bmp", ".gif", ".jpg", ".jpeg", ".ico", any case); -1 for
// any other.
int type_of_file(std::string_view path);

// A picture loaded from a file. Files are outside input: anything damaged, cut short or too
// large leaves an empty picture (0 by 0) and no message.
class Picture {
public:
    Picture(const std::string& path, int type);

    int width() const { return width_; }
    int height() const { return height_; }

    // Draws stretched into the rectangle; transparent pixels (GIF transparency, icon masks)
    // leave the destination as it was.
    bool draw(HDC dc, int left, int top, int width, int height) const;
    // A new device-dependent bitmap of the picture; the caller deletes it.
    HBITMAP make_bitmap() const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;  // BGRX, top row first
    std::vector<bool> transparent_;      // empty when every pixel is opaque
};

}  // namespace picture
