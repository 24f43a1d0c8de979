/*
 * Builds the property tables through which components are read and written by property name, and
 * registers the standard classes that use them. Small makers wrap typed getters and setters in
 * lambdas over TComponent; the Build functions collect the results into lists, and each ClassInfo
 * function keeps its table in a local static, made on the first call and linked to its parent's.
 * ControlProperty holds the entries that descendants pick from by name through Redeclared. The
 * identifier tables at the end translate cursor and charset names to numbers and back.
 */
#include <halvane/controls/StandardClasses.h>

#include <algorithm>
#include <utility>

#include <halvane/controls/Form.h>
#include <halvane/controls/Image.h>
#include <halvane/controls/Registry.h>
#include <halvane/controls/WinControl.h>
#include "platform/controls/ClassTables.h"


// Carries booleans, colours, cursors, sets and plain integers alike as int64_t, so the setters
// passed in cast back to the property's own type. A default of nullopt means that no value counts
// as the default, as for Left or Width; 0 would be a real default, as for Tag.
TPropInfo Ordinal(const AnsiString& name, TPropKind kind, std::function<int64_t(TComponent&)> get,
                  std::function<void(TComponent&, int64_t)> set, std::optional<int64_t> stDefault) {
  TPropInfo info;
  info.Name = name;
  info.Kind = kind;
  info.GetOrdinal = std::move(get);
  info.SetOrdinal = std::move(set);
  info.Default = stDefault;
  return info;
}

// An ordinal with the names of its values added. The default is given as a number, so alNone or
// dmManual converts to int64_t at the call.
TPropInfo Enumeration(const AnsiString& name, std::vector<AnsiString> names,
                      std::function<int64_t(TComponent&)> get, std::function<void(TComponent&, int64_t)> set,
                      int64_t stDefault) {
  TPropInfo info = Ordinal(name, TPropKind::Enumeration, std::move(get), std::move(set), stDefault);
  info.Names = std::move(names);
  return info;
}

TPropInfo String(const AnsiString& name, std::function<AnsiString(TComponent&)> get,
                 std::function<void(TComponent&, const AnsiString&)> set) {
  TPropInfo info;
  info.Name = name;
  info.Kind = TPropKind::String;
  // The getter is copied, not moved, because the Stored lambda below captures it too; after a move
  // that lambda could be left with an empty function to call.
  info.GetString = get;
  info.SetString = std::move(set);
  // The class library leaves empty captions and hints out of the stream.
  info.Stored = [get](TComponent& component) { return !get(component).empty(); };
  return info;
}

// Hands out a copy, so a class may change its entry without touching the shared one. The lookup's
// result is dereferenced at once: the name must be one that BuildInheritableProperties lists, in
// exactly that spelling.
TPropInfo Redeclared(const AnsiString& name) { return *ControlProperty(name); }

// Hint, Tag and the shared tail of every visible control: state, drag and drop, menu, events.
std::vector<TPropInfo> ControlTail() {
  // The entries keep the order of these names. Align, Anchors, Caption, Font and ParentFont are
  // not among them; a class that publishes those adds them itself, as TImage does with Align.
  std::vector<TPropInfo> tail;
  for (const char* name : {"Enabled", "ShowHint", "ParentShowHint", "Hint", "Visible", "DragMode", "DragCursor",
                           "PopupMenu", "Tag", "OnClick", "OnMouseDown", "OnMouseMove", "OnMouseUp",
                           "OnDragDrop", "OnDragOver", "OnEndDrag", "OnStartDrag"})
    tail.push_back(Redeclared(name));
  return tail;
}

// Keeps the order: all of head, then all of tail. Both are taken by value, so callers move their
// lists in and the entries are moved on, not copied.
std::vector<TPropInfo> Join(std::vector<TPropInfo> head, std::vector<TPropInfo> tail) {
  for (TPropInfo& entry : tail) head.push_back(std::move(entry));
  return head;
}

// The parent is kept as a bare pointer and must outlive the result, which holds for the statics
// that the ClassInfo functions return. A null create leaves the class without a factory, as for
// the abstract bases and the unknown classes.
TClassInfo MakeClass(const AnsiString& name, const TClassInfo* parent,
                     std::function<TComponent*(TComponent*)> create, std::vector<TPropInfo> properties) {
  TClassInfo info;
  info.ClassName = name;
  info.Parent = parent;
  info.Create = std::move(create);
  info.Properties = std::move(properties);
  return info;
}

// Casts to TWinControl, not TControl, so it fits windowed classes alone. That is why it is made
// here and not listed among the entries ControlProperty finds.
TPropInfo WinControlColor() {
  return Ordinal(
      "Color", TPropKind::Color, [](TComponent& c) { return As<TWinControl>(c).Color(); },
      [](TComponent& c, int64_t v) { As<TWinControl>(c).SetColor(static_cast<TColor>(v)); }, clBtnFace);
}

namespace {

// The four bounds have no default, so a position of 0 is not mistaken for one. Hint and Tag also
// go into the inheritable list, which takes them from here.
std::vector<TPropInfo> BuildControlProperties() {
  using P = TPropKind;
  std::vector<TPropInfo> list;
  list.push_back(AsLength(Ordinal(
      "Left", P::Integer, [](TComponent& c) { return As<TControl>(c).Left(); },
      [](TComponent& c, int64_t v) { As<TControl>(c).SetLeft(static_cast<int>(v)); }, std::nullopt)));
  list.push_back(AsLength(Ordinal(
      "Top", P::Integer, [](TComponent& c) { return As<TControl>(c).Top(); },
      [](TComponent& c, int64_t v) { As<TControl>(c).SetTop(static_cast<int>(v)); }, std::nullopt)));
  list.push_back(AsLength(Ordinal(
      "Width", P::Integer, [](TComponent& c) { return As<TControl>(c).Width(); },
      [](TComponent& c, int64_t v) { As<TControl>(c).SetWidth(static_cast<int>(v)); }, std::nullopt)));
  list.push_back(AsLength(Ordinal(
      "Height", P::Integer, [](TComponent& c) { return As<TControl>(c).Height(); },
      [](TComponent& c, int64_t v) { As<TControl>(c).SetHeight(static_cast<int>(v)); }, std::nullopt)));
  list.push_back(String(
      "Hint", [](TComponent& c) { return As<TControl>(c).Hint(); },
      [](TComponent& c, const AnsiString& v) { As<TControl>(c).SetHint(v); }));
  list.push_back(Ordinal(
      "Tag", P::Integer, [](TComponent& c) { return c.Tag(); },
      [](TComponent& c, int64_t v) { c.SetTag(static_cast<int>(v)); }, 0));
  return list;
}

// TControl's entries that only descendants publish.
std::vector<TPropInfo> BuildInheritableProperties() {
  using P = TPropKind;
  // Nothing in this function may call Redeclared or ControlProperty: it runs while
  // ControlProperty's static is being initialised, and entering that initialisation again is
  // undefined.
  std::vector<TPropInfo> list;
  list.push_back(Enumeration(
      "Align", {"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient"},
      [](TComponent& c) { return As<TControl>(c).Align(); },
      [](TComponent& c, int64_t v) { As<TControl>(c).SetAlign(static_cast<TAlign>(v)); }, alNone));
  {
    TPropInfo anchors = Ordinal(
        "Anchors", P::Set, [](TComponent& c) { return As<TControl>(c).Anchors().Bits(); },
        [](TComponent& c, int64_t v) { As<TControl>(c).SetAnchors(TAnchors::FromBits(static_cast<uint32_t>(v))); },
        TAnchors{akLeft, akTop}.Bits());
    // Set after the call because Ordinal takes no names. The value itself is a bit mask, whose
    // default has the akLeft and akTop bits set.
    anchors.Names = {"akLeft", "akTop", "akRight", "akBottom"};
    list.push_back(std::move(anchors));
  }
  list.push_back(String(
      "Caption", [](TComponent& c) { return As<TControl>(c).Caption(); },
      [](TComponent& c, const AnsiString& v) { As<TControl>(c).SetCaption(v); }));
  list.push_back(Ordinal(
      "Enabled", P::Boolean, [](TComponent& c) { return As<TControl>(c).Enabled(); },
      [](TComponent& c, int64_t v) { As<TControl>(c).SetEnabled(v != 0); }, 1));
  {
    // There is no setter: GetFont gives the address of the control's own font. Neither Ordinal nor
    // String fits such an entry, so its fields are filled in by hand.
    TPropInfo font;
    font.Name = "Font";
    font.Kind = P::Font;
    font.GetFont = [](TComponent& c) { return &As<TControl>(c).Font(); };
    // A font that follows the parent's is the parent's to store.
    font.Stored = [](TComponent& c) { return !As<TControl>(c).ParentFont(); };
    font.Length = true;
    list.push_back(std::move(font));
  }
  list.push_back(Ordinal(
      "ParentFont", P::Boolean, [](TComponent& c) { return As<TControl>(c).ParentFont(); },
      [](TComponent& c, int64_t v) { As<TControl>(c).SetParentFont(v != 0); }, 1));
  {
    TPropInfo showHint = Ordinal(
        "ShowHint", P::Boolean, [](TComponent& c) { return As<TControl>(c).ShowHint(); },
        [](TComponent& c, int64_t v) { As<TControl>(c).SetShowHint(v != 0); }, std::nullopt);
    // A child that follows its parent has the parent's value copied in by
    // TWinControl::InsertControl, so the value is the control's own just when ParentShowHint is
    // off. No default is given, so that an own value of false is not taken for one.
    showHint.Stored = [](TComponent& c) { return !As<TControl>(c).ParentShowHint(); };
    list.push_back(std::move(showHint));
  }
  list.push_back(Ordinal(
      "ParentShowHint", P::Boolean, [](TComponent& c) { return As<TControl>(c).ParentShowHint(); },
      [](TComponent& c, int64_t v) { As<TControl>(c).SetParentShowHint(v != 0); }, 1));
  list.push_back(Ordinal(
      "Visible", P::Boolean, [](TComponent& c) { return As<TControl>(c).Visible(); },
      [](TComponent& c, int64_t v) { As<TControl>(c).SetVisible(v != 0); }, 1));
  list.push_back(Enumeration(
      "DragMode", {"dmManual", "dmAutomatic"}, [](TComponent& c) { return As<TControl>(c).DragMode(); },
      [](TComponent& c, int64_t v) { As<TControl>(c).SetDragMode(static_cast<TDragMode>(v)); }, dmManual));
  list.push_back(Ordinal(
      "DragCursor", P::Cursor, [](TComponent& c) { return As<TControl>(c).DragCursor(); },
      [](TComponent& c, int64_t v) { As<TControl>(c).SetDragCursor(static_cast<TCursor>(v)); }, crDrag));
  {
    TPropInfo menu;
    menu.Name = "PopupMenu";
    menu.Kind = P::Component;
    menu.GetComponent = [](TComponent& c) -> TComponent* { return As<TControl>(c).PopupMenu(); };
    // Anything but a menu is refused, as a setter refuses a value out of its range.
    menu.SetComponent = [](TComponent& c, TComponent* v) {
      // Null is tested separately because dynamic_cast gives null for it just as for a wrong
      // class, yet it has to get through to clear the menu. The static_cast relies on this test; a
      // component of another class leaves the present menu in place.
      if (!v || dynamic_cast<TPopupMenu*>(v)) As<TControl>(c).SetPopupMenu(static_cast<TPopupMenu*>(v));
    };
    list.push_back(std::move(menu));
  }
  // Takes Hint and Tag from a fresh list, so their accessors are written once and Redeclared can
  // find them. Left, Top, Width and Height are passed over, and ControlProperty returns null for
  // them.
  for (TPropInfo& entry : BuildControlProperties())
    if (entry.Name == "Hint" || entry.Name == "Tag") list.push_back(std::move(entry));
  list.push_back(Event("OnClick", &TControl::OnClick));
  list.push_back(Event("OnMouseDown", &TControl::OnMouseDown));
  list.push_back(Event("OnMouseMove", &TControl::OnMouseMove));
  list.push_back(Event("OnMouseUp", &TControl::OnMouseUp));
  list.push_back(Event("OnDragDrop", &TControl::OnDragDrop));
  list.push_back(Event("OnDragOver", &TControl::OnDragOver));
  list.push_back(Event("OnEndDrag", &TControl::OnEndDrag));
  list.push_back(Event("OnStartDrag", &TControl::OnStartDrag));
  return list;
}


// The member pointers are captured by value and applied to whichever image is passed later. Any
// nonzero number sets the flag, and false is the default.
TPropInfo ImageFlag(const AnsiString& name, bool (TImage::*get)() const, void (TImage::*set)(bool)) {
  return Ordinal(
      name, TPropKind::Boolean, [get](TComponent& c) { return (As<TImage>(c).*get)(); },
      [set](TComponent& c, int64_t v) { (As<TImage>(c).*set)(v != 0); }, 0);
}

// Align comes first, then the image's own entries in alphabetical order, then the tail shared with
// other controls.
std::vector<TPropInfo> BuildImageProperties() {
  std::vector<TPropInfo> list{Redeclared("Align")};
  list.push_back(ImageFlag("Center", &TImage::Center, &TImage::SetCenter));
  {
    TPropInfo picture;
    picture.Name = "Picture";
    picture.Kind = TPropKind::Picture;
    picture.GetPicture = [](TComponent& c) { return &As<TImage>(c).Picture(); };
    // An image without a picture has nothing to store. Like the font, the picture is reached
    // through its address and has no setter.
    picture.Stored = [](TComponent& c) { return !As<TImage>(c).Picture().Empty(); };
    list.push_back(std::move(picture));
  }
  list.push_back(ImageFlag("Stretch", &TImage::Stretch, &TImage::SetStretch));
  list.push_back(ImageFlag("Transparent", &TImage::Transparent, &TImage::SetTransparent));
  return Join(std::move(list), ControlTail());
}

std::vector<TPropInfo> BuildFormProperties() {
  using P = TPropKind;
  std::vector<TPropInfo> list;
  // The client size says it all here; Width and Height stay readable for files that carry them.
  // They are the client size under other names, so the client size alone is the length.
  for (const char* name : {"Width", "Height"}) {
    // Searches TControl's own table because ControlProperty does not know these two names. The
    // result is dereferenced unchecked, so both must stay in BuildControlProperties. The entry is
    // a copy, and the changes below leave TControl's table as it was.
    TPropInfo size = *std::find_if(ControlClassInfo().Properties.begin(), ControlClassInfo().Properties.end(),
                                   [name](const TPropInfo& p) { return p.Name == name; });
    size.Stored = [](TComponent&) { return false; };
    size.Length = false;
    list.push_back(std::move(size));
  }
  list.push_back(AsLength(Ordinal(
      "ClientWidth", P::Integer, [](TComponent& c) { return As<TForm>(c).ClientWidth(); },
      [](TComponent& c, int64_t v) { As<TForm>(c).SetClientWidth(static_cast<int>(v)); }, std::nullopt)));
  list.push_back(AsLength(Ordinal(
      "ClientHeight", P::Integer, [](TComponent& c) { return As<TForm>(c).ClientHeight(); },
      [](TComponent& c, int64_t v) { As<TForm>(c).SetClientHeight(static_cast<int>(v)); }, std::nullopt)));
  list.push_back(Redeclared("Caption"));
  list.push_back(WinControlColor());
  {
    TPropInfo icon;
    icon.Name = "Icon";
    icon.Kind = P::Icon;
    // An icon is reached through the picture accessor; its Kind is what tells it from a Picture
    // entry.
    icon.GetPicture = [](TComponent& c) { return &As<TForm>(c).Icon(); };
    icon.Stored = [](TComponent& c) { return !As<TForm>(c).Icon().Empty(); };
    list.push_back(std::move(icon));
  }
  list.push_back(Redeclared("Enabled"));
  list.push_back(Redeclared("Font"));
  list.push_back(Redeclared("ParentFont"));
  // Not ControlTail, since this list leaves out DragMode, DragCursor, OnEndDrag and OnStartDrag.
  for (const char* name : {"ShowHint", "ParentShowHint", "Hint", "Visible", "PopupMenu", "Tag", "OnClick",
                           "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnDragDrop", "OnDragOver"})
    list.push_back(Redeclared(name));
  for (TPropInfo& entry : BuildFormWindowProperties()) list.push_back(std::move(entry));
  return list;
}


struct TIdent {
  const char* Name;
  int64_t Value;
};

// The values run from 0 down to -22 with no entry for -5, so CursorToIdent(-5) finds nothing.
constexpr TIdent CursorNames[] = {
    {"crDefault", 0},      {"crNone", -1},      {"crArrow", -2},      {"crCross", -3},      {"crIBeam", -4},
    {"crSizeNESW", -6},    {"crSizeNS", -7},    {"crSizeNWSE", -8},   {"crSizeWE", -9},     {"crUpArrow", -10},
    {"crHourGlass", -11},  {"crDrag", -12},     {"crNoDrop", -13},    {"crHSplit", -14},    {"crVSplit", -15},
    {"crMultiDrag", -16},  {"crSQLWait", -17},  {"crNo", -18},        {"crAppStart", -19},  {"crHelp", -20},
    {"crHandPoint", -21},  {"crSizeAll", -22},
};

constexpr TIdent CharsetNames[] = {
    {"ANSI_CHARSET", 0},         {"DEFAULT_CHARSET", 1},     {"SYMBOL_CHARSET", 2},
    {"MAC_CHARSET", 77},         {"SHIFTJIS_CHARSET", 128},  {"HANGEUL_CHARSET", 129},
    {"JOHAB_CHARSET", 130},      {"GB2312_CHARSET", 134},    {"CHINESEBIG5_CHARSET", 136},
    {"GREEK_CHARSET", 161},      {"TURKISH_CHARSET", 162},   {"VIETNAMESE_CHARSET", 163},
    {"HEBREW_CHARSET", 177},     {"ARABIC_CHARSET", 178},    {"BALTIC_CHARSET", 186},
    {"RUSSIAN_CHARSET", 204},    {"THAI_CHARSET", 222},      {"EASTEUROPE_CHARSET", 238},
    {"OEM_CHARSET", 255},
};

// Scans in table order and ignores case, as SameText does: "crarrow" gives -2. The optional keeps
// a missing name apart from the genuine value 0 of crDefault or ANSI_CHARSET.
template <size_t N>
std::optional<int64_t> FindValue(const TIdent (&table)[N], const AnsiString& name) {
  for (const TIdent& entry : table)
    if (SameText(name, entry.Name)) return entry.Value;
  return std::nullopt;
}

// The reverse lookup. A number without a name gives nullopt, so the caller has to have another way
// of writing it.
template <size_t N>
std::optional<AnsiString> FindName(const TIdent (&table)[N], int64_t value) {
  for (const TIdent& entry : table)
    if (entry.Value == value) return AnsiString(entry.Name);
  return std::nullopt;
}

}  // namespace

// The names are compared with their case, unlike the identifiers above. The vector is const and
// lives as long as the program, so the pointer stays valid; an unknown name gives null.
const TPropInfo* ControlProperty(const AnsiString& name) {
  static const std::vector<TPropInfo> entries = BuildInheritableProperties();
  for (const TPropInfo& entry : entries)
    if (entry.Name == name) return &entry;
  return nullptr;
}

const TClassInfo& ControlClassInfo() {
  static const TClassInfo info = MakeClass("TControl", nullptr, nullptr, BuildControlProperties());
  return info;
}

// Adds no entries of its own; what it shares with TControl is reached through the parent pointer.
const TClassInfo& GraphicControlClassInfo() {
  static const TClassInfo info = MakeClass("TGraphicControl", &ControlClassInfo(), nullptr, {});
  return info;
}

const TClassInfo& WinControlClassInfo() {
  static const TClassInfo info = MakeClass("TWinControl", &ControlClassInfo(), nullptr, {});
  return info;
}

const TClassInfo& ImageClassInfo() {
  static const TClassInfo info = MakeClass(
      "TImage", &GraphicControlClassInfo(), [](TComponent* owner) -> TComponent* { return new TImage(owner); },
      BuildImageProperties());
  return info;
}

// Building the list calls ControlClassInfo and ControlProperty, whose statics are complete before
// this one is. Neither calls back here, so the initialisations cannot form a circle.
const TClassInfo& FormClassInfo() {
  static const TClassInfo info = MakeClass(
      "TForm", &WinControlClassInfo(), [](TComponent* owner) -> TComponent* { return new TForm(owner); },
      BuildFormProperties());
  return info;
}

// Has no parent and no properties, so not even Tag is listed for a menu.
const TClassInfo& PopupMenuClassInfo() {
  static const TClassInfo info = MakeClass(
      "TPopupMenu", nullptr, [](TComponent* owner) -> TComponent* { return new TPopupMenu(owner); }, {});
  return info;
}

// There is no factory because TUnknownControl's constructor also needs the class name, which
// Create, taking just an owner, cannot pass on.
const TClassInfo& UnknownControlClassInfo() {
  static const TClassInfo info =
      MakeClass("TUnknownControl", &WinControlClassInfo(), nullptr,
                {Redeclared("Align"), Redeclared("Anchors"), Redeclared("Visible")});
  return info;
}

const TClassInfo& UnknownComponentClassInfo() {
  static const TClassInfo info = MakeClass("TUnknownComponent", nullptr, nullptr, {});
  return info;
}

// Registers the functions, not their results, so a table need not be built until its class is
// asked for. The order of the entries does not matter to parents: each function obtains its
// parent's table by calling for it.
void RegisterStandardClasses() {
  using TMake = const TClassInfo& (*)();
  static constexpr std::pair<const char*, TMake> Classes[] = {
      {"TForm", FormClassInfo},         {"TPanel", PanelClassInfo},         {"TImage", ImageClassInfo},
      {"TPopupMenu", PopupMenuClassInfo}, {"TLabel", LabelClassInfo},     {"TShape", ShapeClassInfo},
      {"TBevel", BevelClassInfo},       {"TGroupBox", GroupBoxClassInfo},   {"TScrollBox", ScrollBoxClassInfo},
      {"TFrame", FrameClassInfo},       {"TTabSheet", TabSheetClassInfo},   {"TPageControl", PageControlClassInfo}};
  for (const auto& [name, make] : Classes) RegisterClassOnDemand(name, make);
}

std::optional<int64_t> IdentToCursor(const AnsiString& name) { return FindValue(CursorNames, name); }
std::optional<AnsiString> CursorToIdent(int64_t cursor) { return FindName(CursorNames, cursor); }
std::optional<int64_t> IdentToCharset(const AnsiString& name) { return FindValue(CharsetNames, name); }
std::optional<AnsiString> CharsetToIdent(int64_t charset) { return FindName(CharsetNames, charset); }
