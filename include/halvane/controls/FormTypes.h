#pragma once

#include <cstdint>
#include <functional>

#include <halvane/graphics/Types.h>

// The values of a form's window settings and the types of its events, named as in the class
// library.
enum TPosition : uint8_t {
  poDesigned,
  poDefault,
  poDefaultPosOnly,
  poDefaultSizeOnly,
  poScreenCenter,
  poDesktopCenter,
  poMainFormCenter,
  poOwnerFormCenter,
  poWorkAreaCenter,
};
// A panel's border takes the first two.
enum TFormBorderStyle : uint8_t { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum TBorderIcon : uint8_t { biSystemMenu, biMinimize, biMaximize, biHelp };
using TBorderIcons = TSet<TBorderIcon>;
enum TWindowState : uint8_t { wsNormal, wsMinimized, wsMaximized };
enum TFormStyle : uint8_t { fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop };
enum TCloseAction : uint8_t { caNone, caHide, caFree, caMinimize };

class TObject;
using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;
using TCloseQueryEvent = std::function<void(TObject* Sender, bool& CanClose)>;

// The limits of a window's outer size; 0 means none.
struct TSizeConstraints {
  int MinWidth = 0;   // the least width, in pixels
  int MinHeight = 0;  // the least height, in pixels
  int MaxWidth = 0;   // the greatest width, in pixels
  int MaxHeight = 0;  // the greatest height, in pixels
};
