#pragma once

#include <loomrun/signs.h>

// Signs that widgets read under a meaning of their context.

// A font's size sits under the geometry sign.
constexpr PropertySign VL_FONT_SIZE = VL_GEOMETRY;
// A widget's window style and a font's style sit under the flags sign.
constexpr PropertySign VL_STYLE = VL_FLAGS;

// First in a condition item, the switch makes the chains an OR.
constexpr PropertySign VL_OR_SWITCH = VL_SWITCH;

// An if's condition sits under the loop's until sign; a focus move's target under the
// parameter sign.
constexpr PropertySign VL_IF_CONDITION = VL_LOOP_UNTIL;
constexpr PropertySign VL_FOCUS_TARGET = VL_PARAMETER;

// 44/112: the validation settings' beep and message flags.
constexpr PropertySign VL_VALIDATION_BEEP = VL_BEEP;
constexpr PropertySign VL_VALIDATION_SHOW = VL_SHOW;

// 133: the OnException handler is enabled by the switch, runs the actions at 60 and goes on as
// its mode at 1 says.
constexpr PropertySign VL_HANDLER_ENABLED = VL_SWITCH;
constexpr PropertySign VL_HANDLER_ACTIONS = VL_EVENTS;
constexpr PropertySign VL_HANDLER_MODE = VL_LINK;
