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
// A button of the window's title bar.
enum TBorderIcon : uint8_t { biSystemMenu, biMinimize, biMaximize, biHelp };
// The title bar's buttons.
using TBorderIcons = TSet<TBorderIcon>;
// Whether the window is shown at its own size, minimised or maximised.
enum TWindowState : uint8_t { wsNormal, wsMinimized, wsMaximized };
// How the window relates to others: fsStayOnTop keeps it above them.
enum TFormStyle : uint8_t { fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop };
// What closing does, as OnClose chooses it: caNone keeps the form open, every other action
// hides it (a form is freed by whoever created it).
enum TCloseAction : uint8_t { caNone, caHide, caFree, caMinimize };

class TObject;
// A close under way; the handler may change Action, caHide at first.
using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;
// Asked before a close; the handler sets CanClose false to keep the form open.
using TCloseQueryEvent = std::function<void(TObject* Sender, bool& CanClose)>;

// The limits of a window's outer size; 0 means none.
struct TSizeConstraints {
  int MinWidth = 0;   // the least width, in pixels
  int MinHeight = 0;  // the least height, in pixels
  int MaxWidth = 0;   // the greatest width, in pixels
  int MaxHeight = 0;  // the greatest height, in pixels
  // Equal when every limit is.
  bool operator==(const TSizeConstraints&) const = default;
};
