#pragma once

#include <memory>

#include <halvane/controls/Form.h>
#include <halvane/graphics/Types.h>

// A screen on an X display: each form shown gets a window the size of its client area, titled
// with its caption, placed, framed, limited in size and maximised or minimised as the form's
// window settings say where the window manager acts on such hints. Pointer events become the form's input, exposures, bounds changes and
// resizes become paints from outside, and after each batch of events only the area that changed
// goes to the window. Closing a window hides its form; Run returns once no window is left.
// No X type appears here, so that code using the screen needs no X headers.
class TX11Screen : public TFormHost {
 public:
  // Connects to the display named (nullptr: the one DISPLAY names). Without one, nullptr and a
  // one-line reason in error.
  static std::unique_ptr<TX11Screen> Open(const char* displayName, AnsiString& error);
  ~TX11Screen() override;
  TX11Screen(const TX11Screen&) = delete;
  TX11Screen& operator=(const TX11Screen&) = delete;

  // Opens a window for the form, titled with its caption.
  void Show(TForm& form);
  // Closes the form's window; the form stays.
  void Hide(TForm& form);
  // Whether the form has a window on this screen.
  bool Showing(const TForm& form) const;
  // How many forms have a window.
  int WindowCount() const;
  // The display's resolution in pixels per inch, as the user set it for every X client (the
  // Xft.dpi resource, read when the screen opened, rounded); 96 when it is not set or makes no
  // sense. Forms are loaded at it to be shown at their intended size.
  int PixelsPerInch() const;

  // Handles every event already received, runs the pending paints of every form and pushes
  // what changed.
  void ProcessMessages();
  // Blocks until an event arrives, or at most timeoutMs milliseconds (negative: no limit).
  // True when one is waiting.
  bool WaitForEvent(int timeoutMs);
  // Processes events until every window is closed.
  void Run();
  // A round trip to the server: every event it generated before is then received here.
  void Sync();

  // Shared memory is used when the server offers it on a local connection; switching it off
  // (before Show) sends pixels in the requests instead.
  bool SharedMemoryAvailable() const;
  // Whether windows shown from now on use shared memory when the server offers it.
  void SetSharedMemory(bool enabled);
  // Whether the form's window sends its pixels through shared memory.
  bool UsesSharedMemory(const TForm& form) const;

  // Sends an area of the form's surface to its window at once and waits for the server.
  void Push(TForm& form, const TRect& area);
  // The X id of the form's window (0 when it has none), for tools that act on windows.
  unsigned long WindowId(const TForm& form) const;

  //@{
  // What the form tells its screen: paints are waiting, its caption, icon, size or window
  // settings changed, it is gone.
  void PaintsPending(TForm& form) override;
  void TitleChanged(TForm& form) override;
  void IconChanged(TForm& form) override;
  void SizeChanged(TForm& form) override;
  void WindowSettingsChanged(TForm& form) override;
  void FormDestroyed(TForm& form) override;
  //@}

 private:
  struct TState;
  struct TWindow;
  explicit TX11Screen(std::unique_ptr<TState> state);
  TWindow* Find(const TForm& form) const;
  void DispatchEvent(void* event);
  void PushChanges(TWindow& window);
  void UpdateTitle(TWindow& window);
  void Forget(TWindow& window, bool destroyWindow);

  std::unique_ptr<TState> F;
};
