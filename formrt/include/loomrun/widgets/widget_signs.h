#pragma once

#include <loomstore.h>

// Properties of widget items, read from the widget item unless a comment names the holder.

// Geometry group and its members.
constexpr PropertySign VL_GEOMETRY = 41;
constexpr PropertySign VL_X = 7;
constexpr PropertySign VL_Y = 22;
constexpr PropertySign VL_WIDTH = 42;
constexpr PropertySign VL_HEIGHT = 43;

// 44/45: the common group.
constexpr PropertySign VL_PROPERTIES = 44;
constexpr PropertySign VL_COMMON = 45;
constexpr PropertySign VL_TITLE = 46;
constexpr PropertySign VL_EX_STYLE = 48;
constexpr PropertySign VL_STYLE = 49;
constexpr PropertySign VL_COLOUR = 76;
constexpr PropertySign VL_AUTO_UPDATE = 126;
constexpr PropertySign VL_DYNAMIC_PROPERTIES = 183;
constexpr PropertySign VL_DRAG_DROP = 270;
constexpr PropertySign VL_RESOURCE_TITLE = 361;

// 44/45/75: the font group; its style and colour reuse VL_STYLE and VL_COLOUR.
constexpr PropertySign VL_FONT = 75;
constexpr PropertySign VL_FONT_FACE = 74;
constexpr PropertySign VL_FONT_SIZE = 41;

// Marks a child of the dynamic item as bound; the binding is the child's chain at 93.
constexpr PropertySign VL_DYNAMIC = 185;
// Override signs in the dynamic item.
constexpr PropertySign VL_DYNAMIC_X = 207;
constexpr PropertySign VL_DYNAMIC_Y = 208;
constexpr PropertySign VL_DYNAMIC_WIDTH = 209;
constexpr PropertySign VL_DYNAMIC_HEIGHT = 210;
constexpr PropertySign VL_DYNAMIC_TITLE = 211;
constexpr PropertySign VL_DYNAMIC_COLOUR = 213;
constexpr PropertySign VL_DYNAMIC_CLIENT_EDGE = 214;
constexpr PropertySign VL_DYNAMIC_STATIC_EDGE = 215;
constexpr PropertySign VL_DYNAMIC_MODAL_FRAME = 216;
constexpr PropertySign VL_DYNAMIC_TRANSPARENT = 217;
constexpr PropertySign VL_DYNAMIC_GROUP = 218;
constexpr PropertySign VL_DYNAMIC_TABSTOP = 219;
constexpr PropertySign VL_DYNAMIC_BORDER = 192;
constexpr PropertySign VL_DYNAMIC_FONT_FACE = 220;
constexpr PropertySign VL_DYNAMIC_FONT_SIZE = 221;
constexpr PropertySign VL_DYNAMIC_FONT_STYLE = 222;
constexpr PropertySign VL_DYNAMIC_AUTO_UPDATE = 252;
constexpr PropertySign VL_DYNAMIC_RESOURCE_TITLE = 360;
constexpr PropertySign VL_OPTIONS = 347;

// The form's widget list and a value widget's binding (its chain at 93).
constexpr PropertySign VL_WIDGETS = 51;
constexpr PropertySign VL_VALUE = 114;

// 60: conditions and events.
constexpr PropertySign VL_EVENTS = 60;
constexpr PropertySign VL_CONDITIONS = 94;
constexpr PropertySign VL_VISIBLE = 95;
constexpr PropertySign VL_ENABLED = 97;
constexpr PropertySign VL_VALID = 101;
constexpr PropertySign VL_LIFE_EVENTS = 88;
constexpr PropertySign VL_ON_SHOW = 82;
constexpr PropertySign VL_ON_ACTIVATE = 84;
constexpr PropertySign VL_ON_DEACTIVATE = 85;
constexpr PropertySign VL_ON_CREATE = 86;
constexpr PropertySign VL_ON_DESTROY = 87;
constexpr PropertySign VL_ON_UPDATE = 138;
constexpr PropertySign VL_MOUSE_EVENTS = 89;
constexpr PropertySign VL_ON_CLICK = 77;
constexpr PropertySign VL_ON_DOUBLE_CLICK = 78;
constexpr PropertySign VL_ON_BUTTON_DOWN = 79;
constexpr PropertySign VL_ON_MOUSE_MOVE = 80;
constexpr PropertySign VL_ON_BUTTON_UP = 81;

// 44/45/270: drag and drop; each entry may be overridden by the dynamic item's entry of the
// same sign. Chains are the entry's 93.
constexpr PropertySign VL_DRAG_OBJECT = 271;
constexpr PropertySign VL_ON_DRAG_START = 272;
constexpr PropertySign VL_ON_DROP = 273;
constexpr PropertySign VL_ON_DRAG_ENTER = 274;
constexpr PropertySign VL_ON_DRAG_LEAVE = 275;
constexpr PropertySign VL_ON_DRAG_OVER = 276;
constexpr PropertySign VL_CAN_DRAG = 277;
constexpr PropertySign VL_CAN_DROP = 278;
constexpr PropertySign VL_DRAG_AT_ONCE = 279;
constexpr PropertySign VL_DRAG_THRESHOLD = 280;

// Condition items: a leading switch makes the chains an OR.
constexpr PropertySign VL_OR_SWITCH = 3;

// Actions of an action list.
constexpr PropertySign VL_LOOP = 157;
constexpr PropertySign VL_LOOP_FROM = 155;
constexpr PropertySign VL_LOOP_UNTIL = 156;
constexpr PropertySign VL_LOOP_BODY = 158;
constexpr PropertySign VL_IF = 159;
constexpr PropertySign VL_IF_CONDITION = 156;
constexpr PropertySign VL_IF_THEN = 160;
constexpr PropertySign VL_IF_ELSE = 161;
constexpr PropertySign VL_MARKER = 162;
constexpr PropertySign VL_COMMENT = 163;
constexpr PropertySign VL_RESCUE = 164;
constexpr PropertySign VL_RETRY = 165;
constexpr PropertySign VL_SET_FOCUS = 254;
constexpr PropertySign VL_FOCUS_TARGET = 100;

// 44/112: validation settings; the message is the chain at 108/93.
constexpr PropertySign VL_VALIDATION = 112;
constexpr PropertySign VL_VALIDATION_BEEP = 136;
constexpr PropertySign VL_VALIDATION_SHOW = 137;
constexpr PropertySign VL_MESSAGE = 108;

// 133: the OnException handler; its message is the chain at 108/93, its actions at 60.
constexpr PropertySign VL_ON_EXCEPTION = 133;
constexpr PropertySign VL_HANDLER_ENABLED = 3;
constexpr PropertySign VL_HANDLER_ACTIONS = 60;
constexpr PropertySign VL_HANDLER_MODE = 1;
