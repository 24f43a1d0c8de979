#pragma once

#include <cstdint>

// A message record, fields in the class library's order.
struct TMessage {
  uint32_t Msg = 0;     // which message: one of the CM_ codes below
  intptr_t WParam = 0;  // the first parameter, the message's own
  intptr_t LParam = 0;  // the second parameter, the message's own
  intptr_t Result = 0;  // what the handler answers; Perform returns it
};

// The control messages, numbered as in the class library from here.
constexpr uint32_t CM_BASE = 0xB000;
// To a control whose ParentFont may take its parent's font anew (the parent's changed).
constexpr uint32_t CM_PARENTFONTCHANGED = CM_BASE + 8;
// To a control whose Visible changed; WParam is the new value.
constexpr uint32_t CM_VISIBLECHANGED = CM_BASE + 11;
// To a control whose Enabled changed; WParam is the new value.
constexpr uint32_t CM_ENABLEDCHANGED = CM_BASE + 12;
// To a container whose Color changed.
constexpr uint32_t CM_COLORCHANGED = CM_BASE + 13;
// To a control whose font changed.
constexpr uint32_t CM_FONTCHANGED = CM_BASE + 14;
// To a control whose caption text changed.
constexpr uint32_t CM_TEXTCHANGED = CM_BASE + 18;
// To the control the pointer has just entered.
constexpr uint32_t CM_MOUSEENTER = CM_BASE + 19;
// To the control the pointer has just left.
constexpr uint32_t CM_MOUSELEAVE = CM_BASE + 20;
// Broadcast to a parent's children when a member of a group goes down: WParam is the group
// index, LParam the member as a TObject*.
constexpr uint32_t CM_BUTTONPRESSED = CM_BASE + 24;
