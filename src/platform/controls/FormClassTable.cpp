/*
 * Builds the table through which a form's window properties and events are read and set by name.
 * Each entry pairs a name with accessors that take a plain TComponent and cast it to TForm, so the
 * table holds no form and its entries work on whichever one is passed in. Values are written
 * through the form's own setters, so a change made here has the same effects as one made in code,
 * such as telling the host of a new border style.
 */
#include <algorithm>
#include <any>

#include <halvane/controls/Form.h>
#include "platform/controls/ClassTables.h"

namespace {

// The parameter types name TForm, so a member it inherits converts to them implicitly, which
// template deduction alone would not do.
TPropInfo FormFlag(const AnsiString& name, bool (TForm::*get)() const, void (TForm::*set)(bool), int64_t stDefault) {
  return Flag<TForm>(name, get, set, stDefault);
}

// Numbers travel as int64_t and are narrowed to int on the way in. The lambdas copy the member
// pointers, so they stay valid after this returns.
TPropInfo FormNumber(const AnsiString& name, int (TForm::*get)() const, void (TForm::*set)(int), int64_t stDefault) {
  return Ordinal(
      name, TPropKind::Integer, [get](TComponent& c) { return (As<TForm>(c).*get)(); },
      [set](TComponent& c, int64_t v) { (As<TForm>(c).*set)(static_cast<int>(v)); }, stDefault);
}

// One side of the size limits as a property of its own; the field pointer chooses which of the
// four it reads and writes.
TPropInfo Constraint(const AnsiString& part, int TSizeConstraints::*field) {
  return AsLength(Ordinal(
      "Constraints." + part, TPropKind::Integer, [field](TComponent& c) { return As<TForm>(c).Constraints().*field; },
      [field](TComponent& c, int64_t v) {
        // SetConstraints takes all four limits together, so the current ones are copied and one is
        // replaced. On a shown form each such write can resize it at once.
        TSizeConstraints constraints = As<TForm>(c).Constraints();
        // Brought into the range of int first, then negatives become 0: -5 is stored as 0.
        constraints.*field = std::max(0, ClampToInt(v));
        As<TForm>(c).SetConstraints(constraints);
      },
      0));
}

}  // namespace

std::vector<TPropInfo> BuildFormWindowProperties() {
  using P = TPropKind;
  std::vector<TPropInfo> list;
  list.push_back(FormFlag("AutoScroll", &TForm::AutoScroll, &TForm::SetAutoScroll, 0));
  {
    // A set travels as its bits, one per icon. The default has three of the four icons; biHelp is
    // left out.
    TPropInfo icons = Ordinal(
        "BorderIcons", P::Set, [](TComponent& c) { return As<TForm>(c).BorderIcons().Bits(); },
        [](TComponent& c, int64_t v) { As<TForm>(c).SetBorderIcons(TBorderIcons::FromBits(static_cast<uint32_t>(v))); },
        TBorderIcons{biSystemMenu, biMinimize, biMaximize}.Bits());
    // Names has to be filled before the entry is moved into the list.
    icons.Names = {"biSystemMenu", "biMinimize", "biMaximize", "biHelp"};
    list.push_back(std::move(icons));
  }
  // The setter casts the number straight to the enum, so the names have to stand in the order of
  // the enumerators' values. The same holds for the other enumerations below.
  list.push_back(Enumeration(
      "BorderStyle", {"bsNone", "bsSingle", "bsSizeable", "bsDialog", "bsToolWindow", "bsSizeToolWin"},
      [](TComponent& c) { return As<TForm>(c).BorderStyle(); },
      [](TComponent& c, int64_t v) { As<TForm>(c).SetBorderStyle(static_cast<TFormBorderStyle>(v)); }, bsSizeable));
  list.push_back(Constraint("MaxHeight", &TSizeConstraints::MaxHeight));
  list.push_back(Constraint("MaxWidth", &TSizeConstraints::MaxWidth));
  list.push_back(Constraint("MinHeight", &TSizeConstraints::MinHeight));
  list.push_back(Constraint("MinWidth", &TSizeConstraints::MinWidth));
  list.push_back(Enumeration(
      "FormStyle", {"fsNormal", "fsMDIChild", "fsMDIForm", "fsStayOnTop"},
      [](TComponent& c) { return As<TForm>(c).FormStyle(); },
      [](TComponent& c, int64_t v) { As<TForm>(c).SetFormStyle(static_cast<TFormStyle>(v)); }, fsNormal));
  list.push_back(FormFlag("KeyPreview", &TForm::KeyPreview, &TForm::SetKeyPreview, 0));
  {
    // Filled in by hand, as the value is a reference to another component and not a number: it has
    // its own pair of accessors and no default.
    TPropInfo menu;
    menu.Name = "Menu";
    menu.Kind = P::Component;
    menu.GetComponent = [](TComponent& c) { return As<TForm>(c).Menu(); };
    menu.SetComponent = [](TComponent& c, TComponent* v) { As<TForm>(c).SetMenu(v); };
    list.push_back(std::move(menu));
  }
  list.push_back(FormFlag("OldCreateOrder", &TForm::OldCreateOrder, &TForm::SetOldCreateOrder, 0));
  list.push_back(FormNumber("PixelsPerInch", &TForm::PixelsPerInch, &TForm::SetPixelsPerInch, 96));
  list.push_back(Enumeration(
      "Position",
      {"poDesigned", "poDefault", "poDefaultPosOnly", "poDefaultSizeOnly", "poScreenCenter", "poDesktopCenter",
       "poMainFormCenter", "poOwnerFormCenter", "poWorkAreaCenter"},
      [](TComponent& c) { return As<TForm>(c).Position(); },
      [](TComponent& c, int64_t v) { As<TForm>(c).SetPosition(static_cast<TPosition>(v)); }, poDefaultPosOnly));
  // Unlike the other flags here, this one is on by default.
  list.push_back(FormFlag("Scaled", &TForm::Scaled, &TForm::SetScaled, 1));
  list.push_back(Enumeration(
      "WindowState", {"wsNormal", "wsMinimized", "wsMaximized"},
      [](TComponent& c) { return As<TForm>(c).WindowState(); },
      [](TComponent& c, int64_t v) { As<TForm>(c).SetWindowState(static_cast<TWindowState>(v)); }, wsNormal));
  list.push_back(FormNumber("DesignTimePPI", &TForm::DesignTimePPI, &TForm::SetDesignTimePPI, 96));
  list.push_back(String(
      "LCLVersion", [](TComponent& c) { return As<TForm>(c).LCLVersion(); },
      [](TComponent& c, const AnsiString& v) { As<TForm>(c).SetLCLVersion(v); }));
  // Events are given as pointers to the handler fields themselves, with no getter or setter. The
  // form tests and calls these fields directly, as Show does with OnShow.
  list.push_back(Event("OnActivate", &TForm::OnActivate));
  list.push_back(Event("OnClose", &TForm::OnClose));
  list.push_back(Event("OnCloseQuery", &TForm::OnCloseQuery));
  list.push_back(Event("OnCreate", &TForm::OnCreate));
  list.push_back(Event("OnDeactivate", &TForm::OnDeactivate));
  list.push_back(Event("OnDestroy", &TForm::OnDestroy));
  list.push_back(Event("OnHide", &TForm::OnHide));
  list.push_back(Event("OnPaint", &TForm::OnPaint));
  list.push_back(Event("OnResize", &TForm::OnResize));
  list.push_back(Event("OnShow", &TForm::OnShow));
  return list;
}

