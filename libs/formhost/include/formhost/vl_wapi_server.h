/*
 * Hands out one shared const instance of each class that groups window-system calls and constants.
 * A caller writes, for example, bmp().bit_blt(...): the accessor fetches the instance from single,
 * and the group's method passes the arguments on to the window system. The accessors are static,
 * so an heir can use them from static methods too. VL_POINT and VL_RECT inherit this class beside
 * POINT and RECT, and the window system fills them in place, so a data member or a virtual
 * function added here would break the layout they depend on.
 */
#pragma once

#include <formhost/wapi/background_modes.h>
#include <formhost/wapi/binary_raster_operations.h>
#include <formhost/wapi/bitmap_functions.h>
#include <formhost/wapi/border_drawing_flags.h>
#include <formhost/wapi/brush_functions.h>
#include <formhost/wapi/coordinate_space_functions.h>
#include <formhost/wapi/cursor_functions.h>
#include <formhost/wapi/device_context_functions.h>
#include <formhost/wapi/dialog_box_functions.h>
#include <formhost/wapi/filled_shape_functions.h>
#include <formhost/wapi/font_text_functions.h>
#include <formhost/wapi/image_list_constants.h>
#include <formhost/wapi/image_list_functions.h>
#include <formhost/wapi/library_functions.h>
#include <formhost/wapi/line_curve_functions.h>
#include <formhost/wapi/message_box_flags.h>
#include <formhost/wapi/message_functions.h>
#include <formhost/wapi/message_structure.h>
#include <formhost/wapi/mouse_input_functions.h>
#include <formhost/wapi/paint_structure.h>
#include <formhost/wapi/painting_functions.h>
#include <formhost/wapi/pen_functions.h>
#include <formhost/wapi/pen_styles.h>
#include <formhost/wapi/platform_macros.h>
#include <formhost/wapi/rectangle_functions.h>
#include <formhost/wapi/text_alignment.h>
#include <formhost/wapi/text_drawing_flags.h>
#include <formhost/wapi/virtual_keys.h>
#include <formhost/wapi/window_functions.h>
#include <formhost/wapi/window_messages.h>

// Single-instance access to the window system's binding groups, for the host-drawn widgets
// and the geometry they use. It has no attributes, so heirs keep their layout.
class VL_WAPI_SERVER {
public:
    // Each accessor returns a reference to a static object, so a caller may keep it and has
    // nothing to free. Heirs inherit these short names; a member of the same name in an heir hides
    // the accessor there.
    static const BorderDrawingFlags& bdf() { return single<BorderDrawingFlags>(); }
    static const BackgroundModes& bgm() { return single<BackgroundModes>(); }
    static const BitmapFunctions& bmp() { return single<BitmapFunctions>(); }
    static const BinaryRasterOperations& bro() { return single<BinaryRasterOperations>(); }
    static const BrushFunctions& brushf() { return single<BrushFunctions>(); }
    static const ImageListConstants& cimglist() { return single<ImageListConstants>(); }
    static const CoordinateSpaceFunctions& coorf() { return single<CoordinateSpaceFunctions>(); }
    static const CursorFunctions& cursorf() { return single<CursorFunctions>(); }
    static const DeviceContextFunctions& devctx() { return single<DeviceContextFunctions>(); }
    static const DialogBoxFunctions& dialogf() { return single<DialogBoxFunctions>(); }
    static const LibraryFunctions& dllf() { return single<LibraryFunctions>(); }
    static const TextDrawingFlags& dt() { return single<TextDrawingFlags>(); }
    static const FilledShapeFunctions& fshape() { return single<FilledShapeFunctions>(); }
    static const FontTextFunctions& ftext() { return single<FontTextFunctions>(); }
    static const ImageListFunctions& imglist() { return single<ImageListFunctions>(); }
    static const LineCurveFunctions& line_curve() { return single<LineCurveFunctions>(); }
    static const PlatformMacros& macro() { return single<PlatformMacros>(); }
    static const MessageBoxFlags& mb() { return single<MessageBoxFlags>(); }
    static const MessageFunctions& messagef() { return single<MessageFunctions>(); }
    static const MouseInputFunctions& mousef() { return single<MouseInputFunctions>(); }
    static const MessageStructure& msg() { return single<MessageStructure>(); }
    static const PaintingFunctions& pdraw() { return single<PaintingFunctions>(); }
    static const PenStyles& pen() { return single<PenStyles>(); }
    static const PenFunctions& penf() { return single<PenFunctions>(); }
    static const PaintStructure& ps() { return single<PaintStructure>(); }
    static const TextAlignment& ta() { return single<TextAlignment>(); }
    static const VirtualKeys& vk() { return single<VirtualKeys>(); }
    static const WindowMessages& wm() { return single<WindowMessages>(); }
    static const WindowFunctions& wndf() { return single<WindowFunctions>(); }
    static const RectangleFunctions& wrect() { return single<RectangleFunctions>(); }

private:
    // Each Group type gets its own instantiation and with it its own instance, so a new group
    // needs only its header above and one accessor. Group must be default-constructible as a const
    // object, which rules out a class with plain fields left uninitialised.
    template <typename Group>
    static const Group& single() {
        // Built on the first call, not at program start, so initialisers of other static objects
        // can use the accessors whatever order they run in. When threads make the first call
        // together, the language lets one construct the object while the others wait.
        static const Group group;
        return group;
    }
};
