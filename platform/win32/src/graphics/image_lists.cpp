/*
 * Keeps lists of equally sized images behind handles, serves the ImageList_ calls on them, and
 * holds the single drag image. Adding copies pixels out of GDI bitmaps into buffers the list owns,
 * so the bitmaps may change or go away afterwards. Drawing runs from a list entry through
 * draw_masked onto the canvas of a DC. A drag starts with ImageList_BeginDrag, which copies an
 * entry into shared state; the enter, move and leave calls only update that state, and
 * ImageList_EndDrag empties it. Nothing here paints the drag image: drag_image and drag_state hand
 * it out to be read.
 */
#include <commctrl.h>

#include "win32/user.h"

#include "../exported_call.h"
#include "../lasting_state.h"
#include "../window/handle_table.h"
#include "../window/window.h"
#include "gdi_objects.h"
#include "image_list.h"

namespace win32 {
namespace {

// Each image is exactly width by height, because cut makes every piece at that size. An entry of a
// masked list may still lack a mask, when ImageList_Add was given none; it then draws as fully
// opaque.
struct ImageList {
    int width = 0;
    int height = 0;
    bool masked = false;
    std::vector<MaskedImage> images;
};

HandleTable<ImageList>& table() {
    static HandleTable<ImageList>& lists = lasting_state<HandleTable<ImageList>>();
    return lists;
}

ImageList* find_list(HIMAGELIST list) { return table().find(handle_value(list)); }

std::optional<DragImage>& drag() {
    static std::optional<DragImage>& state = lasting_state<std::optional<DragImage>>();
    return state;
}

// The piece has the full size asked even when the source is smaller; what the source does not
// cover stays black. In a mask black means opaque, so a mask that is too short leaves the rest of
// the image visible. For a monochrome piece, put turns each colour into black or white.
PixelBuffer cut(const PixelBuffer& source, int left, int width, int height, bool monochrome) {
    PixelBuffer piece(width, height, monochrome);
    for (int y = 0; y < std::min(height, source.height); ++y) {
        for (int x = 0; x < width && left + x < source.width; ++x) piece.put(x, y, source.at(left + x, y));
    }
    return piece;
}

// A wider bitmap gives one image per list width; answers the index of the first.
int add_images(ImageList& list, const PixelBuffer& image, const PixelBuffer* mask) {
    // Whole images only: a bitmap 40 wide in a list 16 wide gives two images, and the last 8
    // columns are dropped. A bitmap narrower than the list gives none and answers -1.
    const int count = list.width ? image.width / list.width : 0;
    if (count == 0) return -1;
    const int first = static_cast<int>(list.images.size());
    for (int each = 0; each < count; ++each) {
        // Images are kept in colour even when the source bitmap is monochrome; only masks are cut
        // as black and white.
        MaskedImage added{cut(image, each * list.width, list.width, list.height, false), std::nullopt};
        if (list.masked && mask) added.mask = cut(*mask, each * list.width, list.width, list.height, true);
        list.images.push_back(std::move(added));
    }
    return first;
}

// The key colour becomes the mask, and black in the image, as the platform keeps it.
int add_masked(ImageList& list, const PixelBuffer& image, COLORREF key) {
    // A COLORREF has red in its low byte and a buffer word has it in the third, so the key is
    // reordered before comparing: RGB(255, 0, 0) is 0x0000FF and becomes 0xFF0000.
    const std::uint32_t key_pixel = to_pixel(key);
    PixelBuffer mask(image.width, image.height, true);
    PixelBuffer colour = image;
    colour.monochrome = false;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Only an exact match is keyed out. The mask starts black, so a pixel skipped here
            // stays opaque and keeps its colour.
            if (image.at(x, y) != key_pixel) continue;
            mask.put(x, y, white_pixel);
            colour.put(x, y, 0);
        }
    }
    return add_images(list, colour, &mask);
}

}  // namespace

void draw_masked(const Canvas& canvas, const MaskedImage& image, int x, int y) {
    for (int row = 0; row < image.image.height; ++row) {
        for (int column = 0; column < image.image.width; ++column) {
            // The mask is read at the image's own coordinates without a bounds check, so it must
            // be at least as large as the image; cut gives both the list's size.
            if (image.mask && image.mask->at(column, row)) continue;
            const int bx = x + column + canvas.origin.x;
            const int by = y + row + canvas.origin.y;
            // Clipping is decided for each pixel, so an image may hang over any side of the
            // canvas.
            if (canvas.contains(bx, by)) canvas.buffer->put(bx, by, image.image.at(column, row));
        }
    }
}

const std::optional<DragImage>& drag_image() { return drag(); }

}  // namespace win32

using win32::exported_call;
using win32::find_list;

extern "C" HIMAGELIST ImageList_Create(int width, int height, UINT flags, int, int) {
    return exported_call("ImageList_Create", HIMAGELIST{}, [&]() -> HIMAGELIST {
        // A width of zero must not get in, as add_images counts images by dividing by it. The two
        // unnamed parameters are ignored, since the vector grows as images are added.
        if (width <= 0 || height <= 0 || !win32::acceptable_size(width, height)) return nullptr;
        auto list = std::make_unique<win32::ImageList>();
        list->width = width;
        list->height = height;
        list->masked = flags & ILC_MASK;
        return win32::to_handle<HIMAGELIST>(win32::table().add(std::move(list)));
    });
}

extern "C" BOOL ImageList_Destroy(HIMAGELIST list) {
    return exported_call("ImageList_Destroy", FALSE, [&] { return win32::table().remove(win32::handle_value(list)) ? TRUE : FALSE; });
}

extern "C" int ImageList_Add(HIMAGELIST list, HBITMAP image, HBITMAP mask) {
    return exported_call("ImageList_Add", -1, [&] {
        win32::ImageList* found = find_list(list);
        const win32::Bitmap* bitmap = win32::find_kind<win32::Bitmap>(image);
        const win32::Bitmap* mask_bitmap = win32::find_kind<win32::Bitmap>(mask);
        // A null mask is allowed, but a mask handle that is not a bitmap fails the whole call
        // before anything is added.
        if (!found || !bitmap || (mask && !mask_bitmap)) return -1;
        return win32::add_images(*found, bitmap->buffer, mask_bitmap ? &mask_bitmap->buffer : nullptr);
    });
}

extern "C" int ImageList_AddMasked(HIMAGELIST list, HBITMAP image, COLORREF mask_colour) {
    return exported_call("ImageList_AddMasked", -1, [&] {
        win32::ImageList* found = find_list(list);
        const win32::Bitmap* bitmap = win32::find_kind<win32::Bitmap>(image);
        if (!found || !bitmap) return -1;
        // A list without masks has nowhere to record the key, so the key colour stays in the image
        // as an ordinary colour.
        if (!found->masked) return win32::add_images(*found, bitmap->buffer, nullptr);
        return win32::add_masked(*found, bitmap->buffer, mask_colour);
    });
}

extern "C" int ImageList_GetImageCount(HIMAGELIST list) {
    const win32::ImageList* found = find_list(list);
    return found ? static_cast<int>(found->images.size()) : 0;
}

extern "C" BOOL ImageList_GetIconSize(HIMAGELIST list, int* width, int* height) {
    const win32::ImageList* found = find_list(list);
    if (!found || !width || !height) return FALSE;
    *width = found->width;
    *height = found->height;
    return TRUE;
}

// The list's background is CLR_NONE, so ILD_NORMAL draws through the mask as ILD_TRANSPARENT does.
extern "C" BOOL ImageList_Draw(HIMAGELIST list, int index, HDC dc, int x, int y, UINT style) {
    return exported_call("ImageList_Draw", FALSE, [&] {
        const win32::ImageList* found = find_list(list);
        const auto canvas = win32::canvas_of(dc);
        if (!found || !canvas || index < 0 || index >= static_cast<int>(found->images.size())) return FALSE;
        const win32::MaskedImage& image = found->images[index];
        if (style & ILD_MASK) {
            // ILD_MASK draws the mask itself as an opaque picture, white where the destination
            // would otherwise show. An image without a mask counts as opaque, hence the all-black
            // buffer in its place.
            win32::draw_masked(*canvas, {image.mask.value_or(win32::PixelBuffer(found->width, found->height, true)), std::nullopt}, x, y);
        } else {
            win32::draw_masked(*canvas, image, x, y);
        }
        return TRUE;
    });
}

extern "C" BOOL ImageList_BeginDrag(HIMAGELIST list, int index, int hotspot_x, int hotspot_y) {
    return exported_call("ImageList_BeginDrag", FALSE, [&] {
        const win32::ImageList* found = find_list(list);
        // One drag at a time: a second begin fails until ImageList_EndDrag has cleared the state.
        if (!found || index < 0 || index >= static_cast<int>(found->images.size()) || win32::drag()) return FALSE;
        // The image is copied, so the list may be changed or destroyed during the drag. It stays
        // hidden until ImageList_DragEnter.
        win32::drag() = win32::DragImage{found->images[index], {hotspot_x, hotspot_y}};
        return TRUE;
    });
}

extern "C" BOOL ImageList_DragEnter(HWND lock, int x, int y) {
    return exported_call("ImageList_DragEnter", FALSE, [&] {
        auto& state = win32::drag();
        // A null lock window is accepted; any other handle must belong to a known window.
        if (!state || (lock && !win32::find_window(lock))) return FALSE;
        state->lock = lock;
        state->position = {x, y};
        state->shown = true;
        return TRUE;
    });
}

extern "C" BOOL ImageList_DragMove(int x, int y) {
    auto& state = win32::drag();
    if (!state) return FALSE;
    // Only the position changes, so a move before entering or after leaving is remembered without
    // showing the image.
    state->position = {x, y};
    return TRUE;
}

extern "C" BOOL ImageList_DragLeave(HWND) {
    auto& state = win32::drag();
    if (!state) return FALSE;
    state->shown = false;
    return TRUE;
}

extern "C" void ImageList_EndDrag(void) { win32::drag().reset(); }

win32::user::DragState win32::user::drag_state() {
    const auto& state = win32::drag();
    if (!state) return {};
    // The leading true says that a drag exists, even while its image is hidden.
    return {true, state->shown, state->lock, state->position, state->image.image.width, state->image.image.height};
}
