#pragma once

#include <memory>

#include <halvane/controls/Form.h>
#include <halvane/graphics/Types.h>

// A screen on a Wayland compositor: each form shown gets a toplevel window the size of its
// client area, titled with its caption, framed by the compositor where it offers that and else
// by libdecor (whose LIBDECOR_FORCE_CSD=1 asks for libdecor's frame everywhere). Pointer
// events become the form's input, the compositor's sizes become bounds changes, and after each
// batch of events only the area that changed goes to the window, at most one frame ahead of the
// compositor. Closing a window hides its form; Run returns once no window is left.
// No Wayland type appears here, so that code using the screen needs no Wayland headers.
class TWaylandScreen : public TFormHost {
 public:
  // Connects to the compositor named (nullptr: the one WAYLAND_DISPLAY names; a name may be a
  // socket's full path). Without one, nullptr and a one-line reason in error.
  static std::unique_ptr<TWaylandScreen> Open(const char* displayName, AnsiString& error);
  ~TWaylandScreen() override;
  TWaylandScreen(const TWaylandScreen&) = delete;
  TWaylandScreen& operator=(const TWaylandScreen&) = delete;

  // Opens a window for the form, titled with its caption.
  void Show(TForm& form);
  // Closes the form's window; the form stays.
  void Hide(TForm& form);
  // Whether the form has a window on this screen.
  bool Showing(const TForm& form) const;
  // How many forms have a window.
  int WindowCount() const;
  // The resolution forms are made for here, in pixels per inch: 96 times the scale of the output
  // the first window shows on (of the first output before a window shows anywhere), since the
  // compositor's unit stands for a pixel at 96. A form's pixels go to its window one to one.
  int PixelsPerInch() const;
  // Form pixels per unit of the compositor's coordinates in the form's window (its surface's
  // buffer scale: the largest scale of the outputs it shows on); 0 without a window.
  int BufferScale(const TForm& form) const;

  // Handles every event already received, runs the pending paints of every form and pushes
  // what changed to each window whose previous frame the compositor has shown.
  void ProcessMessages();
  // Blocks until an event arrives, or at most timeoutMs milliseconds (negative: no limit).
  // True when one was received.
  bool WaitForEvent(int timeoutMs);
  // Processes events until every window is closed or the compositor goes away.
  void Run();
  // A round trip to the compositor: every event it sent before is then handled here.
  void Sync();
  // False once the connection to the compositor is lost; every window is gone then.
  bool Connected() const;

  // Sends an area of the form's surface to its window at once, without waiting for a frame,
  // and waits until the compositor has the request.
  void Push(TForm& form, const TRect& area);
  // The compositor has sized the window and holds its first picture.
  bool Mapped(const TForm& form) const;
  // Every change of the form is committed and the compositor has shown the last commit.
  bool Presented(const TForm& form) const;
  // The compositor draws the window's frame.
  bool ServerSideDecorations(const TForm& form) const;
  // libdecor draws the window's frame around the form, where the compositor draws none.
  bool ClientSideDecorations(const TForm& form) const;
  // Where the form shows in its window, in the compositor's units with (0, 0) at the top-left
  // corner of the window's geometry: below and right of the frame drawn here, its size the
  // form's client size divided by the buffer scale (rounded up).
  TRect ContentArea(const TForm& form) const;
  //@{
  // Buffers committed to the window so far, the area the last one was marked changed in, and
  // how many of its two buffers the compositor holds now.
  unsigned long Commits(const TForm& form) const;
  TRect LastDamage(const TForm& form) const;
  int BuffersHeld(const TForm& form) const;
  //@}

  //@{
  // What the form tells its screen: paints are waiting, its caption, size or window settings
  // changed, it is gone.
  void PaintsPending(TForm& form) override;
  void TitleChanged(TForm& form) override;
  void SizeChanged(TForm& form) override;
  void WindowSettingsChanged(TForm& form) override;
  void FormDestroyed(TForm& form) override;
  //@}

  struct TState;
  struct TWindow;

 private:
  explicit TWaylandScreen(std::unique_ptr<TState> state);
  TWindow* Find(const TForm& form) const;
  void PushChanges(TWindow& window);
  void Forget(TWindow& window);
  void ConnectionLost();

  std::unique_ptr<TState> F;
};
