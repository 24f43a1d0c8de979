#pragma once

#include <cstdint>

// A message record, fields in the class library's order.
struct TMessage {
  uint32_t Msg = 0;     // which message: one of the CM_ codes below
  intptr_t WParam = 0;  // the first parameter, the message's own
  intptr_t LParam = 0;  // the second parameter, the message's own
  intptr_t Result = 0;  // what the handler answers; Perform returns it
};

constexpr uint32_t CM_BASE = 0xB000;
constexpr uint32_t CM_PARENTFONTCHANGED = CM_BASE + 8;
constexpr uint32_t CM_VISIBLECHANGED = CM_BASE + 11;
constexpr uint32_t CM_ENABLEDCHANGED = CM_BASE + 12;
constexpr uint32_t CM_COLORCHANGED = CM_BASE + 13;
constexpr uint32_t CM_FONTCHANGED = CM_BASE + 14;
constexpr uint32_t CM_TEXTCHANGED = CM_BASE + 18;
constexpr uint32_t CM_MOUSEENTER = CM_BASE + 19;
constexpr uint32_t CM_MOUSELEAVE = CM_BASE + 20;
constexpr uint32_t CM_BUTTONPRESSED = CM_BASE + 24;
