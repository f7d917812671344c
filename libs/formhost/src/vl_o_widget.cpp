/*
 * Turns the host's 32-bit integers into window message arguments for on_message, and repaints the
 * widget on demand.
 */
#include <formhost/vl_o_widget.h>

#include "window_values.h"

std::int32_t VL_O_WIDGET::internal_handle_message(std::int32_t window, std::int32_t message, std::int32_t wparam,
                                                  std::int32_t lparam) {
    // word_pair goes through unsigned, so a negative lparam is not sign-extended when widened.
    return on_message(formhost::window_of(window), formhost::word_pair(message), formhost::word_pair(wparam),
                      formhost::word_pair(lparam));
}

void VL_O_WIDGET::repaint() {
    const HWND window = formhost::window_of(hwnd);
    pdraw().invalidate_rect(window, nullptr, TRUE);
    // Paints at once instead of waiting for the message queue.
    pdraw().update_window(window);
}
