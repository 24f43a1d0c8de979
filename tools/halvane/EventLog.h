#pragma once

#include <ostream>

#include <halvane/controls/forms/FormFiles.h>

// Handlers for every name a form file gives: each prints one line per call,
// "HandlerName(Sender, args...)", flushed at once so that a watcher sees it as it happens.
// With no stream the handlers do nothing, so that the form still loads.
class TEventLog {
 public:
  explicit TEventLog(std::ostream* out) : FOut(out) {}
  // The handlers, to pass to the loader; they refer to this log, which must outlive the form.
  const TEventHandlers& Handlers();

 private:
  std::any MakeHandler(const AnsiString& name, const std::type_info& type);
  void Line(const AnsiString& text);

  std::ostream* FOut;
  TEventHandlers FHandlers;
  bool FReady = false;
};
