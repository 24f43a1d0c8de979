/*
 * Describes panels, labels, shapes, bevels, group boxes, scroll boxes, frames, tab sheets and page
 * controls as tables of named properties, through which form files set them and are written. Each
 * class has a function that lists its own entries and ends with a shared tail of common ones, and
 * an accessor at the end of the code that wraps the list in a class description on its first call.
 * Entries reach the component through its ordinary getters and setters, so a value from a file has
 * the same effects as one set in code. The order of a list is the order of publishing, which is
 * why the tails insert entries at set places.
 */
#include <algorithm>

#include <halvane/controls/Bevel.h>
#include <halvane/controls/Frame.h>
#include <halvane/controls/GroupBox.h>
#include <halvane/controls/Label.h>
#include <halvane/controls/PageControl.h>
#include <halvane/controls/Panel.h>
#include <halvane/controls/ScrollBox.h>
#include <halvane/controls/Shape.h>
#include <halvane/controls/StandardClasses.h>
#include "platform/controls/ClassTables.h"

// The published properties of the standard controls that real forms are made of.
namespace {

// A name's position is its ordinal, so the order must follow TAlignment; centre comes last, not
// between left and right. The same holds for the other lists of names here.
std::vector<AnsiString> AlignmentNames() { return {"taLeftJustify", "taRightJustify", "taCenter"}; }

// The default is a parameter because the classes differ: a panel starts centred, a label at the
// left.
template <class C>
TPropInfo AlignmentOf(int64_t stDefault) {
  return Enumeration(
      "Alignment", AlignmentNames(), [](TComponent& c) { return As<C>(c).Alignment(); },
      [](TComponent& c, int64_t v) { As<C>(c).SetAlignment(static_cast<TAlignment>(v)); }, stDefault);
}

// Font and ParentFont follow Enabled at the head of the shared tail, as containers publish them.
std::vector<TPropInfo> TailWithFont(std::vector<TPropInfo> head) {
  std::vector<TPropInfo> tail = ControlTail();
  // Relies on Enabled being the first entry of ControlTail: the tail becomes Enabled, Font,
  // ParentFont, ShowHint and so on. A new first entry there would shift the two fonts out of
  // place.
  tail.insert(tail.begin() + 1, {Redeclared("Font"), Redeclared("ParentFont")});
  return Join(std::move(head), std::move(tail));
}

// A windowed control's tail: TailWithFont's, with its place in the focus order before Visible,
// where the class library publishes it. Only a file sets it, so it is stored only when set.
std::vector<TPropInfo> WindowedTail(std::vector<TPropInfo> head) {
  std::vector<TPropInfo> list = TailWithFont(std::move(head));
  // Searched by name, as its position depends on the length of the head. The comparison is exact,
  // so a scroll box's "HorzScrollBar.Visible", which stands earlier in the list, is passed over.
  // Without a match the entry would go to the end.
  const auto visible = std::find_if(list.begin(), list.end(), [](const TPropInfo& p) { return p.Name == "Visible"; });
  list.insert(visible, Ordinal(
                           "TabOrder", TPropKind::Integer, [](TComponent& c) { return As<TWinControl>(c).TabOrder(); },
                           [](TComponent& c, int64_t v) {
                             // Clamped while still 64 bits wide, so that a huge number cannot wrap
                             // in the cast: 40000 becomes 32767 and -5 becomes -1, the default
                             // that stands for no order set.
                             As<TWinControl>(c).SetTabOrder(static_cast<int>(std::clamp<int64_t>(v, -1, 32767)));
                           },
                           -1));
  return list;
}

// Serves both the inner and the outer bevel, which differ only in accessors and default. The
// member pointers are captured by value, since the entry outlives this call.
TPropInfo BevelCut(const AnsiString& name, TBevelCut (TPanel::*get)() const, void (TPanel::*set)(TBevelCut),
                   TBevelCut stDefault) {
  return Enumeration(
      name, {"bvNone", "bvLowered", "bvRaised", "bvSpace"}, [get](TComponent& c) { return (As<TPanel>(c).*get)(); },
      [set](TComponent& c, int64_t v) { (As<TPanel>(c).*set)(static_cast<TBevelCut>(v)); }, stDefault);
}

// For plain int properties. Callers wrap the result in AsLength where the number is a distance in
// pixels, such as a border width, and leave it bare where it is an index.
template <class C>
TPropInfo Number(const AnsiString& name, int (C::*get)() const, void (C::*set)(int), int64_t stDefault) {
  return Ordinal(
      name, TPropKind::Integer, [get](TComponent& c) { return (As<C>(c).*get)(); },
      [set](TComponent& c, int64_t v) { (As<C>(c).*set)(static_cast<int>(v)); }, stDefault);
}

// There is no default to compare with, so Stored alone decides: a control with its own colour
// stores it whatever it is, and one that follows its parent stores none.
TPropInfo ColorOf(std::function<int64_t(TComponent&)> get, std::function<void(TComponent&, int64_t)> set,
                  std::function<bool(TComponent&)> parentColor) {
  TPropInfo color = Ordinal("Color", TPropKind::Color, std::move(get), std::move(set), std::nullopt);
  // A colour taken from the parent is the parent's to store.
  color.Stored = [parentColor](TComponent& c) { return !parentColor(c); };
  return color;
}

// The defaults must agree with the state of a freshly constructed panel: a value equal to its
// default is left out of the file, and reading then leaves what the constructor set. The same goes
// for the other lists.
std::vector<TPropInfo> PanelProperties() {
  std::vector<TPropInfo> list{Redeclared("Align"), AlignmentOf<TPanel>(taCenter), Redeclared("Anchors"),
                              BevelCut("BevelInner", &TPanel::BevelInner, &TPanel::SetBevelInner, bvNone),
                              BevelCut("BevelOuter", &TPanel::BevelOuter, &TPanel::SetBevelOuter, bvRaised),
                              AsLength(Number<TPanel>("BevelWidth", &TPanel::BevelWidth, &TPanel::SetBevelWidth, 1)),
                              AsLength(Number<TPanel>("BorderWidth", &TPanel::BorderWidth, &TPanel::SetBorderWidth, 0))};
  // The type is the one forms use, but only two names are listed, so these are the only styles a
  // file can name for a panel.
  list.push_back(Enumeration(
      "BorderStyle", {"bsNone", "bsSingle"}, [](TComponent& c) { return As<TPanel>(c).BorderStyle(); },
      [](TComponent& c, int64_t v) { As<TPanel>(c).SetBorderStyle(static_cast<TFormBorderStyle>(v)); }, bsNone));
  list.push_back(Redeclared("Caption"));
  list.push_back(ColorOf([](TComponent& c) { return As<TPanel>(c).Color(); },
                         [](TComponent& c, int64_t v) { As<TPanel>(c).SetPanelColor(static_cast<TColor>(v)); },
                         [](TComponent& c) { return As<TPanel>(c).ParentColor(); }));
  list.push_back(Flag<TPanel>("ParentBackground", &TPanel::ParentBackground, &TPanel::SetParentBackground, 1));
  // Off by default, unlike a label's, so an untouched panel stores its Color while an untouched
  // label does not.
  list.push_back(Flag<TPanel>("ParentColor", &TPanel::ParentColor, &TPanel::SetParentColor, 0));
  return WindowedTail(std::move(list));
}

std::vector<TPropInfo> LabelProperties() {
  std::vector<TPropInfo> list{Redeclared("Align"), AlignmentOf<TLabel>(taLeftJustify), Redeclared("Anchors"),
                              Flag<TLabel>("AutoSize", &TLabel::AutoSize, &TLabel::SetAutoSize, 1),
                              Redeclared("Caption")};
  list.push_back(ColorOf([](TComponent& c) { return As<TLabel>(c).Color(); },
                         [](TComponent& c, int64_t v) { As<TLabel>(c).SetColor(static_cast<TColor>(v)); },
                         [](TComponent& c) { return As<TLabel>(c).ParentColor(); }));
  list.push_back(Enumeration(
      "Layout", {"tlTop", "tlCenter", "tlBottom"}, [](TComponent& c) { return As<TLabel>(c).Layout(); },
      [](TComponent& c, int64_t v) { As<TLabel>(c).SetLayout(static_cast<TTextLayout>(v)); }, tlTop));
  list.push_back(Flag<TLabel>("ParentColor", &TLabel::ParentColor, &TLabel::SetParentColor, 1));
  list.push_back(Flag<TLabel>("ShowAccelChar", &TLabel::ShowAccelChar, &TLabel::SetShowAccelChar, 1));
  list.push_back(Flag<TLabel>("Transparent", &TLabel::Transparent, &TLabel::SetTransparent, 0));
  list.push_back(Flag<TLabel>("WordWrap", &TLabel::WordWrap, &TLabel::SetWordWrap, 0));
  // A label descends from the graphic control and takes no focus, hence the tail without TabOrder.
  return TailWithFont(std::move(list));
}

std::vector<TPropInfo> ShapeProperties() {
  using P = TPropKind;
  std::vector<TPropInfo> list{Redeclared("Align"), Redeclared("Anchors")};
  // Brush and pen have no entries of their own: each of their settings is a separate entry with a
  // dotted name, read and written through the shape's accessors.
  list.push_back(Ordinal(
      "Brush.Color", P::Color, [](TComponent& c) { return As<TShape>(c).BrushColor(); },
      [](TComponent& c, int64_t v) { As<TShape>(c).SetBrushColor(static_cast<TColor>(v)); }, clWhite));
  list.push_back(Enumeration(
      "Brush.Style", {"bsSolid", "bsClear", "bsHorizontal", "bsVertical", "bsFDiagonal", "bsBDiagonal", "bsCross", "bsDiagCross"}, [](TComponent& c) { return As<TShape>(c).BrushStyle(); },
      [](TComponent& c, int64_t v) { As<TShape>(c).SetBrushStyle(static_cast<TBrushStyle>(v)); }, bsSolid));
  list.push_back(Ordinal(
      "Pen.Color", P::Color, [](TComponent& c) { return As<TShape>(c).PenColor(); },
      [](TComponent& c, int64_t v) { As<TShape>(c).SetPenColor(static_cast<TColor>(v)); }, clBlack));
  list.push_back(Enumeration(
      "Pen.Style", {"psSolid", "psDash", "psDot", "psDashDot", "psDashDotDot", "psClear", "psInsideFrame"},
      [](TComponent& c) { return As<TShape>(c).PenStyle(); },
      [](TComponent& c, int64_t v) { As<TShape>(c).SetPenStyle(static_cast<TPenStyle>(v)); }, psSolid));
  list.push_back(AsLength(Number<TShape>("Pen.Width", &TShape::PenWidth, &TShape::SetPenWidth, 1)));
  list.push_back(Enumeration(
      "Shape", {"stRectangle", "stSquare", "stRoundRect", "stRoundSquare", "stEllipse", "stCircle"},
      [](TComponent& c) { return As<TShape>(c).Shape(); },
      [](TComponent& c, int64_t v) { As<TShape>(c).SetShape(static_cast<TShapeType>(v)); }, stRectangle));
  // The bare tail leaves out Font and ParentFont, as a shape publishes no text; a bevel does the
  // same.
  return Join(std::move(list), ControlTail());
}

std::vector<TPropInfo> BevelProperties() {
  std::vector<TPropInfo> list{Redeclared("Align"), Redeclared("Anchors")};
  // The prefix bs also begins brush and border styles. That is harmless, as each entry carries its
  // own list and a name must be unique only within it.
  list.push_back(Enumeration(
      "Shape", {"bsBox", "bsFrame", "bsTopLine", "bsBottomLine", "bsLeftLine", "bsRightLine", "bsSpacer"},
      [](TComponent& c) { return As<TBevel>(c).Shape(); },
      [](TComponent& c, int64_t v) { As<TBevel>(c).SetShape(static_cast<TBevelShape>(v)); }, bsBox));
  list.push_back(Enumeration(
      "Style", {"bsLowered", "bsRaised"}, [](TComponent& c) { return As<TBevel>(c).Style(); },
      [](TComponent& c, int64_t v) { As<TBevel>(c).SetStyle(static_cast<TBevelStyle>(v)); }, bsLowered));
  return Join(std::move(list), ControlTail());
}

// Shared by the group box, which passes true, and the frame, which passes false and so publishes
// no Caption.
std::vector<TPropInfo> ContainerProperties(bool caption) {
  std::vector<TPropInfo> list{Redeclared("Align"), Redeclared("Anchors")};
  if (caption) list.push_back(Redeclared("Caption"));
  list.push_back(WinControlColor());
  return WindowedTail(std::move(list));
}

// A scroll bar's settings, which the class library publishes before the box's own. Its range is
// the children's with AutoScroll, and stored only without.
void AddScrollBar(std::vector<TPropInfo>& list, bool vertical) {
  // The dot is part of the prefix, so the entries become "VertScrollBar.Increment" and the like.
  const AnsiString bar = vertical ? "VertScrollBar." : "HorzScrollBar.";
  // The return type is spelled out to hand back a reference; a deduced one would copy the bar at
  // each read. The reference is const, so changes have to go through the box's setters, which are
  // told the bar by `vertical`. Both are captured by value below because the entries outlive this
  // call.
  const auto of = [vertical](TComponent& c) -> const TScrollBoxBar& {
    return vertical ? As<TScrollBox>(c).VertScrollBar() : As<TScrollBox>(c).HorzScrollBar();
  };
  list.push_back(Ordinal(
      bar + "Increment", TPropKind::Integer, [of](TComponent& c) { return of(c).Increment; },
      [vertical](TComponent& c, int64_t v) { As<TScrollBox>(c).SetIncrement(vertical, ClampToInt(v)); }, 8));
  // ClampToInt brings a number beyond the range of int to the nearest end instead of letting it
  // wrap.
  list.push_back(AsLength(Ordinal(
      bar + "Position", TPropKind::Integer, [of](TComponent& c) { return of(c).Position; },
      [vertical](TComponent& c, int64_t v) { As<TScrollBox>(c).SetPosition(vertical, ClampToInt(v)); }, 0)));
  TPropInfo range = AsLength(Ordinal(
      bar + "Range", TPropKind::Integer, [of](TComponent& c) { return of(c).Range; },
      [vertical](TComponent& c, int64_t v) { As<TScrollBox>(c).SetRange(vertical, ClampToInt(v)); }, 0));
  // A range of 600 is stored with AutoScroll off and left out with it on; 0 is left out either
  // way.
  range.Stored = [of](TComponent& c) { return !As<TScrollBox>(c).AutoScroll() && of(c).Range != 0; };
  list.push_back(std::move(range));
  list.push_back(Ordinal(
      bar + "Visible", TPropKind::Boolean, [of](TComponent& c) { return of(c).Visible; },
      [vertical](TComponent& c, int64_t v) { As<TScrollBox>(c).SetBarVisible(vertical, v != 0); }, 1));
}

std::vector<TPropInfo> ScrollBoxProperties() {
  std::vector<TPropInfo> list;
  // Horizontal before vertical, both ahead of Align, to keep the publishing order.
  AddScrollBar(list, false);
  AddScrollBar(list, true);
  list.push_back(Redeclared("Align"));
  list.push_back(Redeclared("Anchors"));
  list.push_back(Flag<TScrollBox>("AutoScroll", &TScrollBox::AutoScroll, &TScrollBox::SetAutoScroll, 1));
  // The box keeps its border as a boolean, so the two names map to 0 and 1; a number other than 1
  // means no border.
  list.push_back(Enumeration(
      "BorderStyle", {"bsNone", "bsSingle"}, [](TComponent& c) { return As<TScrollBox>(c).BorderSingle() ? 1 : 0; },
      [](TComponent& c, int64_t v) { As<TScrollBox>(c).SetBorderSingle(v == 1); }, 1));
  list.push_back(WinControlColor());
  return WindowedTail(std::move(list));
}

// A sheet is shown and hidden by its page control: its Visible is no setting of the file's.
std::vector<TPropInfo> TabSheetProperties() {
  // Starts from TailWithFont although a sheet is a windowed control, so it publishes no TabOrder
  // either, nor Align or Anchors.
  std::vector<TPropInfo> list = TailWithFont({Redeclared("Caption")});
  // remove_if keeps the order of the entries that stay, and nothing happens if there is no
  // Visible.
  list.erase(std::remove_if(list.begin(), list.end(), [](const TPropInfo& p) { return p.Name == "Visible"; }),
             list.end());
  return list;
}

std::vector<TPropInfo> PageControlProperties() {
  std::vector<TPropInfo> list{Redeclared("Align"), Redeclared("Anchors")};
  {
    // Filled in by hand, since its value is another component and not a number or a string.
    TPropInfo active;
    active.Name = "ActivePage";
    active.Kind = TPropKind::Component;
    active.GetComponent = [](TComponent& c) -> TComponent* { return As<TPageControl>(c).ActivePage(); };
    active.SetComponent = [](TComponent& c, TComponent* v) {
      // The cast gives null for a null pointer as well as for a component that is not a sheet; in
      // both cases the active page stays as it was.
      if (auto* sheet = dynamic_cast<TTabSheet*>(v)) As<TPageControl>(c).SetActivePage(sheet);
    };
    list.push_back(std::move(active));
  }
  // Published as TabIndex but backed by the active page's index, with -1 as the default.
  TPropInfo index = Number<TPageControl>("TabIndex", &TPageControl::ActivePageIndex, &TPageControl::SetActivePageIndex,
                                         -1);
  // The active page says it; the index is read from files that carry it.
  index.Stored = [](TComponent&) { return false; };
  list.push_back(std::move(index));
  list.push_back(AsLength(Number<TPageControl>("TabWidth", &TPageControl::TabWidth, &TPageControl::SetTabWidth, 0)));
  return WindowedTail(std::move(list));
}

// The new component belongs to the owner passed in, which deletes it in its own destructor. With a
// null owner the caller has to delete it.
template <class C>
std::function<TComponent*(TComponent*)> Maker() {
  return [](TComponent* owner) -> TComponent* { return new C(owner); };
}

}  // namespace

// The static is built once, on the first call, and lasts until the program ends, so the reference
// may be kept. The parent's description is obtained while building, so it exists before this one
// points to it. The accessors below follow the same pattern, and their signature is the one
// RegisterClassOnDemand takes.
const TClassInfo& PanelClassInfo() {
  static const TClassInfo info = MakeClass("TPanel", &WinControlClassInfo(), Maker<TPanel>(), PanelProperties());
  return info;
}

// The parent given here decides which inherited entries are found, so it must match the C++ base:
// the graphic control for label, shape and bevel, the windowed control for the rest.
const TClassInfo& LabelClassInfo() {
  static const TClassInfo info = MakeClass("TLabel", &GraphicControlClassInfo(), Maker<TLabel>(), LabelProperties());
  return info;
}

const TClassInfo& ShapeClassInfo() {
  static const TClassInfo info = MakeClass("TShape", &GraphicControlClassInfo(), Maker<TShape>(), ShapeProperties());
  return info;
}

const TClassInfo& BevelClassInfo() {
  static const TClassInfo info = MakeClass("TBevel", &GraphicControlClassInfo(), Maker<TBevel>(), BevelProperties());
  return info;
}

const TClassInfo& GroupBoxClassInfo() {
  static const TClassInfo info =
      MakeClass("TGroupBox", &WinControlClassInfo(), Maker<TGroupBox>(), ContainerProperties(true));
  return info;
}

const TClassInfo& ScrollBoxClassInfo() {
  static const TClassInfo info =
      MakeClass("TScrollBox", &WinControlClassInfo(), Maker<TScrollBox>(), ScrollBoxProperties());
  return info;
}

const TClassInfo& FrameClassInfo() {
  static const TClassInfo info = MakeClass("TFrame", &WinControlClassInfo(), Maker<TFrame>(), ContainerProperties(false));
  return info;
}

const TClassInfo& TabSheetClassInfo() {
  static const TClassInfo info =
      MakeClass("TTabSheet", &WinControlClassInfo(), Maker<TTabSheet>(), TabSheetProperties());
  return info;
}

const TClassInfo& PageControlClassInfo() {
  static const TClassInfo info =
      MakeClass("TPageControl", &WinControlClassInfo(), Maker<TPageControl>(), PageControlProperties());
  return info;
}
