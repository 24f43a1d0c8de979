#pragma once

#include <any>
#include <functional>
#include <typeinfo>
#include <optional>
#include <vector>

#include <halvane/controls/Published.h>

// The pieces the layer's published-property tables are built from, shared by the files that
// build them.

// Every entry is read through the table of the component's own class or of a descendant, so the
// component is always at least a C.
template <class C>
C& As(TComponent& component) {
  return static_cast<C&>(component);
}

TPropInfo Ordinal(const AnsiString& name, TPropKind kind, std::function<int64_t(TComponent&)> get,
                  std::function<void(TComponent&, int64_t)> set, std::optional<int64_t> stDefault);
TPropInfo Enumeration(const AnsiString& name, std::vector<AnsiString> names, std::function<int64_t(TComponent&)> get,
                      std::function<void(TComponent&, int64_t)> set, int64_t stDefault);
// Stored when not empty.
TPropInfo String(const AnsiString& name, std::function<AnsiString(TComponent&)> get,
                 std::function<void(TComponent&, const AnsiString&)> set);
// TControl's entry of that name, for a class that publishes it.
TPropInfo Redeclared(const AnsiString& name);
// Enabled, ShowHint, ParentShowHint, Hint, Visible, the drag settings, PopupMenu, Tag and the
// mouse and drag events, in the order visible controls publish them.
std::vector<TPropInfo> ControlTail();
std::vector<TPropInfo> Join(std::vector<TPropInfo> head, std::vector<TPropInfo> tail);
TClassInfo MakeClass(const AnsiString& name, const TClassInfo* parent, std::function<TComponent*(TComponent*)> create,
                     std::vector<TPropInfo> properties);
// A windowed control's Color, default clBtnFace.
TPropInfo WinControlColor();
// Registers the class of that name as RegisterClass does, its description made by `make` (which
// must give one of that class name, living as long as the program) only when FindClass first
// asks for it: a program that loads forms of a few classes builds the tables of those alone.
void RegisterClassOnDemand(const AnsiString& className, const TClassInfo& (*make)());

// A boolean property through a class's getter and setter.
template <class C>
TPropInfo Flag(const AnsiString& name, bool (C::*get)() const, void (C::*set)(bool), int64_t stDefault) {
  return Ordinal(
      name, TPropKind::Boolean, [get](TComponent& c) { return (As<C>(c).*get)(); },
      [set](TComponent& c, int64_t v) { (As<C>(c).*set)(v != 0); }, stDefault);
}

// An event property through a field of a class.
template <class C, class TEvent>
TPropInfo Event(const AnsiString& name, TEvent C::*field) {
  TPropInfo info;
  info.Name = name;
  info.Kind = TPropKind::Event;
  info.EventType = &typeid(TEvent);
  info.SetEvent = [field](TComponent& component, const std::any& handler) {
    As<C>(component).*field = handler.has_value() ? std::any_cast<TEvent>(handler) : TEvent();
  };
  info.IsAssigned = [field](TComponent& component) { return static_cast<bool>(As<C>(component).*field); };
  return info;
}

// A form's window settings and events, after the properties it shares with other controls.
std::vector<TPropInfo> BuildFormWindowProperties();
