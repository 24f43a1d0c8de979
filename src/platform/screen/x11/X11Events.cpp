#include <X11/Xlib.h>

#include "platform/controls/FormWindow.h"
#include "platform/screen/x11/X11State.h"

namespace {

constexpr unsigned GrabEvents = ButtonPressMask | ButtonReleaseMask | PointerMotionMask | EnterWindowMask |
                                LeaveWindowMask;

TShiftState ShiftOf(unsigned state) {
  TShiftState shift;
  if (state & ShiftMask) shift.Include(ssShift);
  if (state & ControlMask) shift.Include(ssCtrl);
  if (state & Mod1Mask) shift.Include(ssAlt);
  return shift;
}

bool ButtonOf(unsigned button, TMouseButton& result) {
  switch (button) {
    case Button1: result = mbLeft; return true;
    case Button2: result = mbMiddle; return true;
    case Button3: result = mbRight; return true;
    default: return false;  // wheel steps and extra buttons carry no press of the layer
  }
}

}  // namespace

void TX11Screen::DispatchEvent(void* data) {
  XEvent& event = *static_cast<XEvent*>(data);
  const Window id = event.xany.window;
  auto find = [&]() -> TWindow* {
    for (auto& window : F->Windows)
      if (window->Id == id) return window.get();
    return nullptr;
  };
  TWindow* window = find();
  if (!window) return;
  TForm& form = *window->Form;
  TPointerInput& input = *window->Input;

  switch (event.type) {
    case Expose: {
      const TRect area = Bounds(event.xexpose.x, event.xexpose.y, event.xexpose.width, event.xexpose.height);
      window->Exposed = UnionRect(window->Exposed, area);
      form.InvalidateRect(area);
      break;
    }
    case ConfigureNotify: {
      const XConfigureEvent& configure = event.xconfigure;
      if (configure.width == window->Width && configure.height == window->Height) break;
      window->Width = configure.width;
      window->Height = configure.height;
      // The form takes a size the window manager gives within the window's limits, as its
      // constraints hold it; beyond them, the window manager is asked once for the form's size.
      const TPoint offered{configure.width, configure.height};
      const TPoint size = ClampSize(WindowSizeLimits(form), offered.X, offered.Y);
      if (size.X != form.ClientWidth() || size.Y != form.ClientHeight())
        form.SetBounds(form.Left(), form.Top(), size.X, size.Y);
      if (find() != window) break;
      if (size == offered) {
        window->Insisted = {};
      } else if (window->Insisted != offered) {
        window->Insisted = offered;
        SizeChanged(form);
      }
      break;
    }
    case PropertyNotify: {
      TWindowState state;
      if (!IsStateProperty(F->Connection, event.xproperty.atom) || !ReadWindowState(F->Connection, id, state) ||
          state == window->Observed)
        break;
      // The window manager changed the state (the user maximised or minimised the window): the
      // form follows, and the window is told nothing it does not have already.
      window->Observed = state;
      window->Told.State = state;
      // Back to normal, a window that the user may not resize takes the size it had before.
      if (state == wsNormal && !SizeableBorder(form.BorderStyle()) &&
          (window->NormalSize.X != form.ClientWidth() || window->NormalSize.Y != form.ClientHeight())) {
        form.SetBounds(form.Left(), form.Top(), window->NormalSize.X, window->NormalSize.Y);
        if (find() != window) break;
      }
      form.SetWindowState(state);
      break;
    }
    case ClientMessage:
      if (event.xclient.message_type == F->WmProtocols &&
          static_cast<Atom>(event.xclient.data.l[0]) == F->WmDeleteWindow)
        Hide(form);
      break;
    case DestroyNotify:
      if (event.xdestroywindow.window == id) {
        // Destroyed by another client: the window is gone, the form loses its screen.
        Forget(*window, false);
        form.Hide();
      }
      break;
    case EnterNotify:
      input.Enter(event.xcrossing.x, event.xcrossing.y, ShiftOf(event.xcrossing.state));
      break;
    case LeaveNotify:
      input.Leave();
      break;
    case MotionNotify:
      input.Motion(event.xmotion.x, event.xmotion.y, ShiftOf(event.xmotion.state));
      break;
    case ButtonPress: {
      TMouseButton button;
      if (!ButtonOf(event.xbutton.button, button)) break;
      const bool wasHeld = input.ButtonsHeld();
      input.Press(button, event.xbutton.x, event.xbutton.y, ShiftOf(event.xbutton.state),
                  static_cast<uint32_t>(event.xbutton.time));
      window = find();
      // An explicit grab keeps the pointer with this window until the last button is up, also
      // when a handler or the form does something that would end the server's implicit one.
      if (window && !wasHeld && window->Input->ButtonsHeld() && !window->Grabbed) {
        window->Grabbed = XGrabPointer(F->Connection, id, False, GrabEvents, GrabModeAsync, GrabModeAsync, None, None,
                                       event.xbutton.time) == GrabSuccess;
      }
      break;
    }
    case ButtonRelease: {
      TMouseButton button;
      if (!ButtonOf(event.xbutton.button, button)) break;
      input.Release(button, event.xbutton.x, event.xbutton.y, ShiftOf(event.xbutton.state));
      window = find();
      if (window && window->Grabbed && !window->Input->ButtonsHeld()) {
        XUngrabPointer(F->Connection, event.xbutton.time);
        window->Grabbed = false;
      }
      break;
    }
    default:
      break;
  }
}
