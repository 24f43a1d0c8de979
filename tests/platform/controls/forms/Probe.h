/*
 * Lets a test load form text into a control whose state it can read back field by field.
 * RegisterTestClasses puts the class table in the registry, Create in that table makes the object,
 * and the accessors cast the component they are given back to a TProbe and read or write its plain
 * fields. Setters that keep a log append to Calls before they store, so a test can compare the
 * sequence afterwards. Registration has to come before a load that names the class.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <halvane/controls/Control.h>
#include <halvane/controls/Published.h>
#include <halvane/controls/Registry.h>
#include <halvane/controls/StandardClasses.h>
#include <halvane/controls/WinControl.h>
#include <halvane/graphics/Bitmap.h>

// A control with a published property of every kind. Each setter notes what it was called with
// and what it found at that moment (a parent, the loading flag), so tests can hold the loader
// to its order; the count of live probes shows that nothing outlives a failed load.
class TProbe : public TGraphicControl {
 public:
  explicit TProbe(TComponent* owner) : TGraphicControl(owner) { ++Live; }
  ~TProbe() override { --Live; }
  const char* ClassName() const override { return "TProbe"; }

  // The suffixes appear just when something is missing: "Count" set during loading without a
  // parent is logged as "Count (no parent)", and with a parent after loading as "Count (not
  // loading)".
  void Note(const std::string& what) {
    Calls.push_back(what + (Parent() ? "" : " (no parent)") + (Loading() ? "" : " (not loading)"));
  }
  // Copies the buddy's name before the inherited call, so the test sees whether the reference was
  // already set at this point. An empty LoadedBuddy means that Loaded ran without a buddy; the
  // initial text means that it never ran.
  void Loaded() override {
    LoadedBuddy = Buddy ? Buddy->Name() : "";
    TGraphicControl::Loaded();
  }

  int Count = 0;
  bool Flag = false;
  int Mode = 0;
  uint32_t Options = 0;
  TColor Tint = clBtnFace;
  int Pointer = crDefault;
  AnsiString Label;
  TBitmap Glyph;
  TBitmap Picture;
  TControl* Buddy = nullptr;
  std::vector<std::string> Calls;
  std::string LoadedBuddy = "(Loaded not called)";
  // Inline, so that all test sources including this header share one counter.
  static inline int Live = 0;
};

// The cast is unchecked, so these accessors must be given nothing but a TProbe.
inline TProbe& AsProbe(TComponent& c) { return static_cast<TProbe&>(c); }

// The closures keep copies of get and set but just the pointer in name, which must therefore
// outlive the table; the callers pass string literals.
inline TPropInfo ProbeOrdinal(const char* name, TPropKind kind, std::optional<int64_t> def,
                              std::function<int64_t(TProbe&)> get, std::function<void(TProbe&, int64_t)> set) {
  TPropInfo info;
  info.Name = name;
  info.Kind = kind;
  info.Default = def;
  info.GetOrdinal = [get](TComponent& c) { return get(AsProbe(c)); };
  info.SetOrdinal = [set, name](TComponent& c, int64_t v) {
    // The note comes before the store, so that it records the state the setter found.
    AsProbe(c).Note(name);
    set(AsProbe(c), v);
  };
  return info;
}

// The table is built on the first call and lives until the program ends, so references to it stay
// valid.
inline const TClassInfo& ProbeClassInfo() {
  static const TClassInfo info = [] {
    TClassInfo c;
    c.ClassName = "TProbe";
    c.Parent = &GraphicControlClassInfo();
    c.Create = [](TComponent* owner) -> TComponent* { return new TProbe(owner); };
    using P = TPropKind;
    c.Properties.push_back(ProbeOrdinal(
        "Count", P::Integer, 0, [](TProbe& p) { return p.Count; },
        [](TProbe& p, int64_t v) { p.Count = static_cast<int>(v); }));
    c.Properties.push_back(ProbeOrdinal(
        "Flag", P::Boolean, 0, [](TProbe& p) { return p.Flag; }, [](TProbe& p, int64_t v) { p.Flag = v; }));
    TPropInfo mode = ProbeOrdinal(
        "Mode", P::Enumeration, 0, [](TProbe& p) { return p.Mode; },
        [](TProbe& p, int64_t v) { p.Mode = static_cast<int>(v); });
    // Names must be filled in before push_back, which stores a copy.
    mode.Names = {"mdOff", "mdSlow", "mdFast"};
    c.Properties.push_back(mode);
    TPropInfo options = ProbeOrdinal(
        "Options", P::Set, 0, [](TProbe& p) { return p.Options; },
        [](TProbe& p, int64_t v) { p.Options = static_cast<uint32_t>(v); });
    options.Names = {"opA", "opB", "opC"};
    c.Properties.push_back(options);
    c.Properties.push_back(ProbeOrdinal(
        "Tint", P::Color, clBtnFace, [](TProbe& p) { return p.Tint; },
        [](TProbe& p, int64_t v) { p.Tint = static_cast<TColor>(v); }));
    c.Properties.push_back(ProbeOrdinal(
        "Pointer", P::Cursor, crDefault, [](TProbe& p) { return p.Pointer; },
        [](TProbe& p, int64_t v) { p.Pointer = static_cast<int>(v); }));
    TPropInfo label;
    label.Name = "Label";
    label.Kind = P::String;
    label.GetString = [](TComponent& c) { return AsProbe(c).Label; };
    label.SetString = [](TComponent& c, const AnsiString& v) {
      AsProbe(c).Note("Label");
      AsProbe(c).Label = v;
    };
    c.Properties.push_back(label);
    c.Properties.push_back(*ControlProperty("Font"));
    c.Properties.push_back(*ControlProperty("ParentFont"));
    TPropInfo glyph;
    glyph.Name = "Glyph";
    glyph.Kind = P::Bitmap;
    glyph.GetBitmap = [](TComponent& c) { return &AsProbe(c).Glyph; };
    glyph.SetBitmap = [](TComponent& c, const TBitmap* v) {
      AsProbe(c).Note("Glyph");
      AsProbe(c).Glyph.Assign(v);
    };
    c.Properties.push_back(glyph);
    // Starts as a copy of glyph, so both accessors must be replaced or Picture would work on the
    // Glyph field. This setter leaves no entry in Calls.
    TPropInfo picture = glyph;
    picture.Name = "Picture";
    picture.Kind = P::Picture;
    picture.GetBitmap = [](TComponent& c) { return &AsProbe(c).Picture; };
    picture.SetBitmap = [](TComponent& c, const TBitmap* v) { AsProbe(c).Picture.Assign(v); };
    c.Properties.push_back(picture);
    TPropInfo buddy;
    buddy.Name = "Buddy";
    buddy.Kind = P::Component;
    buddy.GetComponent = [](TComponent& c) -> TComponent* { return AsProbe(c).Buddy; };
    // A component that is not a control is ignored and the old buddy stays; null clears it.
    buddy.SetComponent = [](TComponent& c, TComponent* v) {
      if (!v || dynamic_cast<TControl*>(v)) AsProbe(c).Buddy = static_cast<TControl*>(v);
    };
    c.Properties.push_back(buddy);
    // SetOrdinal stays unset, so code that writes properties has to look at ReadOnly first.
    TPropInfo focused;
    focused.Name = "Focused";
    focused.Kind = P::Boolean;
    focused.ReadOnly = true;
    focused.GetOrdinal = [](TComponent&) { return 0; };
    c.Properties.push_back(focused);
    c.Properties.push_back(*ControlProperty("Tag"));
    c.Properties.push_back(*ControlProperty("OnClick"));
    c.Properties.push_back(*ControlProperty("OnMouseDown"));
    return c;
  }();
  return info;
}

inline void RegisterTestClasses() {
  RegisterStandardClasses();
  RegisterClass(ProbeClassInfo());
  // Known, but with nothing to create: a base class.
  RegisterClass(WinControlClassInfo());
}
