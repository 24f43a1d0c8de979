/*
 * Supplies a handler for each event a form names, without knowing the names beforehand. Handlers
 * installs a fallback, which calls MakeHandler with the name and the event's type; the closure it
 * returns spells its arguments as text, joins them and prints them through Line. The closures keep
 * their own copy of the name but point back to the log for the stream.
 */
#include "EventLog.h"

#include <type_traits>

#include <halvane/controls/Control.h>
#include <halvane/controls/FormTypes.h>

namespace {

// An unnamed component is shown by its class, and an object that is no component as "?".
AnsiString NameOf(TObject* object) {
  if (!object) return "nil";
  if (auto* component = dynamic_cast<TComponent*>(object))
    return component->Name().empty() ? AnsiString(component->ClassName()) : component->Name();
  return "?";
}

// The enum value is the index, so the names must stay in the enum's order. A value beyond mbMiddle
// prints as a number instead of reading past the array.
AnsiString ButtonName(TMouseButton button) {
  static const char* const Names[] = {"mbLeft", "mbRight", "mbMiddle"};
  return button <= mbMiddle ? Names[button] : std::to_string(static_cast<int>(button));
}

// Names follow the values of TShiftFlag from 0 to 6; a new flag needs both a name and a higher
// loop bound. Text longer than "[" means a name is already there, hence the comma: "[]",
// "[ssLeft]", "[ssShift, ssLeft]".
AnsiString ShiftText(TShiftState shift) {
  static const char* const Names[] = {"ssShift", "ssAlt", "ssCtrl", "ssLeft", "ssRight", "ssMiddle", "ssDouble"};
  AnsiString text = "[";
  for (int i = 0; i < 7; ++i)
    if (shift.Contains(static_cast<TShiftFlag>(i))) text += (text.size() > 1 ? ", " : "") + AnsiString(Names[i]);
  return text + "]";
}

AnsiString DragStateName(TDragState state) {
  static const char* const Names[] = {"dsDragEnter", "dsDragLeave", "dsDragMove"};
  return state <= dsDragMove ? Names[state] : std::to_string(static_cast<int>(state));
}

AnsiString Join(const AnsiString& name, std::initializer_list<AnsiString> args) {
  AnsiString text = name + "(";
  bool first = true;
  for (const AnsiString& arg : args) {
    text += (first ? "" : ", ") + arg;
    first = false;
  }
  return text + ")";
}

}  // namespace

// The fallback is set on the first call, and later calls return the same object. It captures this,
// so the log must stay where it is in memory.
const TEventHandlers& TEventLog::Handlers() {
  if (!FReady) {
    FHandlers.SetFallback([this](const AnsiString& name, const std::type_info& type) { return MakeHandler(name, type); });
    FReady = true;
  }
  return FHandlers;
}

void TEventLog::Line(const AnsiString& text) {
  if (FOut) *FOut << text << std::endl;
}

// Each lambda is wrapped in the event type itself, because std::any gives a value back only under
// the exact type it was stored as.
std::any TEventLog::MakeHandler(const AnsiString& name, const std::type_info& type) {
  using std::to_string;
  if (type == typeid(TNotifyEvent))
    return TNotifyEvent([this, name](TObject* sender) { Line(Join(name, {NameOf(sender)})); });
  if (type == typeid(TMouseEvent))
    return TMouseEvent([this, name](TObject* sender, TMouseButton button, TShiftState shift, int x, int y) {
      Line(Join(name, {NameOf(sender), ButtonName(button), ShiftText(shift), to_string(x), to_string(y)}));
    });
  if (type == typeid(TMouseMoveEvent))
    return TMouseMoveEvent([this, name](TObject* sender, TShiftState shift, int x, int y) {
      Line(Join(name, {NameOf(sender), ShiftText(shift), to_string(x), to_string(y)}));
    });
  // OnDragDrop and OnEndDrag share one signature, and so one type.
  static_assert(std::is_same_v<TDragDropEvent, TEndDragEvent>);
  if (type == typeid(TDragDropEvent))
    return TDragDropEvent([this, name](TObject* sender, TObject* other, int x, int y) {
      Line(Join(name, {NameOf(sender), NameOf(other), to_string(x), to_string(y)}));
    });
  // Prints accept as it arrives and leaves it alone, so logging does not change the outcome of the
  // drag.
  if (type == typeid(TDragOverEvent))
    return TDragOverEvent([this, name](TObject* sender, TObject* source, int x, int y, TDragState state, bool& accept) {
      Line(Join(name, {NameOf(sender), NameOf(source), to_string(x), to_string(y), DragStateName(state),
                       accept ? "True" : "False"}));
    });
  if (type == typeid(TStartDragEvent))
    return TStartDragEvent([this, name](TObject* sender, TDragObject*&) { Line(Join(name, {NameOf(sender)})); });
  // The close action is neither printed nor changed.
  if (type == typeid(TCloseEvent))
    return TCloseEvent([this, name](TObject* sender, TCloseAction&) { Line(Join(name, {NameOf(sender)})); });
  if (type == typeid(TCloseQueryEvent))
    return TCloseQueryEvent([this, name](TObject* sender, bool& canClose) {
      Line(Join(name, {NameOf(sender), canClose ? "True" : "False"}));
    });
  // An event type not listed above gets an empty std::any, that is, no handler.
  return {};
}
