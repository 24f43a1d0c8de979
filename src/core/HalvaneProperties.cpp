/*
 * Builds the property table of THalvane once and hands out the same instance from then on. Small
 * templates take a getter and setter, or an event field, as template arguments and wrap them in
 * lambdas that capture nothing, so an entry holds no control and works on the component passed to
 * it. OwnProperties puts these entries in order, mixed with entries looked up from the base.
 * MakeClassInfo joins them to the class name, the factory and the parent's info, and
 * HalvaneClassInfo keeps the result in a static.
 */
#include "core/HalvaneProperties.h"

#include <any>
#include <type_traits>
#include <utility>

#include <halvane/core/Halvane.h>
#include <halvane/controls/StandardClasses.h>

namespace {

// The cast is unchecked, so an entry of this table may be applied only to a THalvane or a class
// derived from it.
THalvane& Self(TComponent& component) { return static_cast<THalvane&>(component); }

// Declared without a body because it is named only inside decltype, where the compiler deduces
// TArg from the setter's signature and nothing is called.
template <class TClass, class TArg>
TArg SetterArgument(void (TClass::*)(TArg));
// The setter's parameter type without reference or const: int for SetBevelWidth, THalvaneLook for
// SetLook. The setter must not be overloaded, or the auto parameter could not be deduced.
template <auto Setter>
using TSetterValue = std::decay_t<decltype(SetterArgument(Setter))>;

// Whatever a builder does not fill in afterwards keeps the value TPropInfo starts with.
TPropInfo Named(AnsiString name, TPropKind kind) {
  TPropInfo info;
  info.Name = std::move(name);
  info.Kind = kind;
  return info;
}

// Integers, bools, enumerations, colours and cursors, as ordinals.
template <auto Getter, auto Setter>
TPropInfo Ordinal(AnsiString name, TPropKind kind, std::optional<int64_t> defaultValue,
                  std::vector<AnsiString> names = {}) {
  TPropInfo info = Named(std::move(name), kind);
  // Left empty for every kind but enumerations, the one builder that passes a list.
  info.Names = std::move(names);
  info.Default = defaultValue;
  info.GetOrdinal = [](TComponent& c) { return static_cast<int64_t>((Self(c).*Getter)()); };
  // The value is converted to the setter's type without a range check, so limits are the setter's
  // business. A BevelWidth of 0, for instance, reaches SetBevelWidth, which returns without
  // storing it, and GetOrdinal then still gives the old width.
  info.SetOrdinal = [](TComponent& c, int64_t value) {
    (Self(c).*Setter)(static_cast<TSetterValue<Setter>>(value));
  };
  return info;
}

// The default becomes 1 or 0, the same ordinals that GetOrdinal yields for a bool, so the two can
// be compared directly.
template <auto Getter, auto Setter>
TPropInfo Boolean(AnsiString name, bool defaultValue) {
  return Ordinal<Getter, Setter>(std::move(name), TPropKind::Boolean, defaultValue ? 1 : 0);
}

template <auto Getter, auto Setter>
TPropInfo Integer(AnsiString name, std::optional<int64_t> defaultValue) {
  return Ordinal<Getter, Setter>(std::move(name), TPropKind::Integer, defaultValue);
}

// Position i in names must belong to the enumerator of value i, because the getter and setter deal
// in the bare value. The list is taken by value, so two properties can share one, as BevelInner
// and BevelOuter do.
template <auto Getter, auto Setter>
TPropInfo Enumeration(AnsiString name, std::vector<AnsiString> names, int64_t defaultValue) {
  return Ordinal<Getter, Setter>(std::move(name), TPropKind::Enumeration, defaultValue, std::move(names));
}

template <auto Getter, auto Setter>
TPropInfo Color(AnsiString name, TColor defaultValue) {
  return Ordinal<Getter, Setter>(std::move(name), TPropKind::Color, static_cast<int64_t>(defaultValue));
}

// The markup strings have no stream default and are always written, the empty string included:
// an empty EscapeChar turns escaping off and must load back as empty, not as "\".
template <auto Getter, auto Setter>
TPropInfo String(AnsiString name) {
  TPropInfo info = Named(std::move(name), TPropKind::String);
  // Returned as a string of its own, so the result does not depend on the control once the call is
  // over.
  info.GetString = [](TComponent& c) { return AnsiString((Self(c).*Getter)()); };
  info.SetString = [](TComponent& c, const AnsiString& value) { (Self(c).*Setter)(value); };
  return info;
}

// An event: a handler of the field's own type is taken, an empty one clears the event, and a
// handler of any other type is ignored.
template <auto Field>
TPropInfo Event(AnsiString name) {
  using TEvent = std::remove_cvref_t<decltype(std::declval<THalvane&>().*Field)>;
  TPropInfo info = Named(std::move(name), TPropKind::Event);
  // The type_info object lives as long as the program, so its address can be kept in the table.
  info.EventType = &typeid(TEvent);
  info.SetEvent = [](TComponent& c, const std::any& handler) {
    // Written straight to the field: no setter runs, so assigning a handler repaints nothing.
    TEvent& event = Self(c).*Field;
    // The pointer form of any_cast gives null on a mismatch instead of throwing. It matches the
    // exact type only, so a bare lambda put into the any is ignored, while the same lambda wrapped
    // in a TEvent first is taken.
    if (!handler.has_value())
      event = nullptr;
    else if (const auto* typed = std::any_cast<TEvent>(&handler))
      event = *typed;
  };
  info.IsAssigned = [](TComponent& c) { return static_cast<bool>(Self(c).*Field); };
  return info;
}

// True while the mouse is over the control: shown, never streamed, never set.
TPropInfo HasFocusInfo() {
  TPropInfo info = Named("HasFocus", TPropKind::Boolean);
  info.Default = THalvaneDefaults::HasFocus;
  // There is no SetOrdinal to call here, which this flag tells users of the table.
  info.ReadOnly = true;
  info.GetOrdinal = [](TComponent& c) { return static_cast<int64_t>(Self(c).HasFocus()); };
  info.Stored = [](TComponent&) { return false; };
  return info;
}

// A property of the base class published here in this class's order, with the base's accessors
// and stored rule.
TPropInfo Base(const char* name) { return *ControlProperty(name); }

TPropInfo BitmapInfo() {
  TPropInfo info = Named("Bitmap", TPropKind::Bitmap);
  info.GetBitmap = [](TComponent& c) { return Self(c).Bitmap(); };
  info.SetBitmap = [](TComponent& c, const TBitmap* value) { Self(c).SetBitmap(value); };
  // An empty glyph is left out of the stream. This rule stands in for a default, which a bitmap
  // entry does not have.
  info.Stored = [](TComponent& c) { return !Self(c).Bitmap()->Empty(); };
  return info;
}

// OwnProperties copies these lists, so the first call of HalvaneClassInfo must come after this
// file's static objects are constructed.
const std::vector<AnsiString> AlignmentNames{"taLeftJustify", "taRightJustify", "taCenter"};
const std::vector<AnsiString> AutoSizeNames{"asWidthOnly", "asHeightOnly", "asBoth"};
// Row by row, as the layout computes with the value: column is value % 3 and row is value / 3, so
// bdMiddleRight at 5 gives column 2, row 1.
const std::vector<AnsiString> BitmapDisplayNames{
    "bdTopLeft",    "bdTopCenter",    "bdTopRight",    "bdMiddleLeft", "bdMiddleCenter",
    "bdMiddleRight", "bdBottomLeft", "bdBottomCenter", "bdBottomRight"};
// The glyph's width is divided by the value plus one, so bn1 at 0 means one cell and bn4 at 3
// means four.
const std::vector<AnsiString> BitmapNumberNames{"bn1", "bn2", "bn3", "bn4"};
const std::vector<AnsiString> BevelCutNames{"bvNone", "bvLowered", "bvRaised", "bvSpace"};
// The four places relative to the glyph come first. The layout subtracts 4 from the others to get
// column and row, so cdTopLeft must stay at index 4.
const std::vector<AnsiString> CaptionDisplayNames{
    "cdBitmapLeft",  "cdBitmapRight", "cdBitmapTop",    "cdBitmapBottom", "cdTopLeft",
    "cdTopCenter",   "cdTopRight",    "cdMiddleLeft",   "cdMiddleCenter", "cdMiddleRight",
    "cdBottomLeft",  "cdBottomCenter", "cdBottomRight"};
const std::vector<AnsiString> GradientTypeNames{
    "grLeftToRight",         "grRightToLeft",         "grTopToBottom",        "grBottomToTop",
    "grHorizCenterToBorder", "grHorizBorderToCenter", "grVertCenterToBorder", "grVertBorderToCenter"};
const std::vector<AnsiString> LookNames{"loButton", "loPanel", "loClickablePanel"};
const std::vector<AnsiString> StateNames{"stUp", "stDown", "stDisabled"};

std::vector<TPropInfo> OwnProperties() {
  using H = THalvane;
  using D = THalvaneDefaults;
  // Distances and widths go through AsLength, while counts, font size differences and GroupIndex
  // stay plain integers. A name given to Base must be one ControlProperty knows, since its result
  // is dereferenced at once.
  return {
      HasFocusInfo(),
      Base("Align"),
      Enumeration<&H::Alignment, &H::SetAlignment>("Alignment", AlignmentNames, D::Alignment),
      Boolean<&H::AllowAllUp, &H::SetAllowAllUp>("AllowAllUp", D::AllowAllUp),
      Boolean<&H::AllowDown, &H::SetAllowDown>("AllowDown", D::AllowDown),
      Boolean<&H::AllowFocus, &H::SetAllowFocus>("AllowFocus", D::AllowFocus),
      Boolean<&H::AllowFullTransparency, &H::SetAllowFullTransparency>
          ("AllowFullTransparency", D::AllowFullTransparency),
      Boolean<&H::AutoRefresh, &H::SetAutoRefresh>("AutoRefresh", D::AutoRefresh),
      Boolean<&H::AllowSubAndSuperChars, &H::SetAllowSubAndSuperChars>
          ("AllowSubAndSuperChars", D::AllowSubAndSuperChars),
      Boolean<&H::AutoSize, &H::SetAutoSize>("AutoSize", D::AutoSize),
      Enumeration<&H::AutoSizeParams, &H::SetAutoSizeParams>
          ("AutoSizeParams", AutoSizeNames, D::AutoSizeParams),
      Color<&H::BackgroundColor, &H::SetBackgroundColor>("BackgroundColor", D::BackgroundColor),
      BitmapInfo(),
      Enumeration<&H::BitmapDisplay, &H::SetBitmapDisplay>
          ("BitmapDisplay", BitmapDisplayNames, D::BitmapDisplay),
      Enumeration<&H::BitmapNumber, &H::SetBitmapNumber>("BitmapNumber", BitmapNumberNames, D::BitmapNumber),
      Enumeration<&H::BevelInner, &H::SetBevelInner>("BevelInner", BevelCutNames, D::BevelInner),
      Enumeration<&H::BevelOuter, &H::SetBevelOuter>("BevelOuter", BevelCutNames, D::BevelOuter),
      AsLength(Integer<&H::BevelWidth, &H::SetBevelWidth>("BevelWidth", D::BevelWidth)),
      AsLength(Integer<&H::BorderWidth, &H::SetBorderWidth>("BorderWidth", D::BorderWidth)),
      Base("Caption"),
      Enumeration<&H::CaptionDisplay, &H::SetCaptionDisplay>
          ("CaptionDisplay", CaptionDisplayNames, D::CaptionDisplay),
      Integer<&H::CaptionNbLines, &H::SetCaptionNbLines>("CaptionNbLines", D::CaptionNbLines),
      AsLength(Integer<&H::CaptionToBitmapDist, &H::SetCaptionToBitmapDist>
               ("CaptionToBitmapDist", D::CaptionToBitmapDist)),
      Base("DragCursor"),
      Base("DragMode"),
      Base("Enabled"),
      String<&H::EscapeChar, &H::SetEscapeChar>("EscapeChar"),
      Color<&H::FocusColor, &H::SetFocusColor>("FocusColor", D::FocusColor),
      AsLength(Integer<&H::FocusWidth, &H::SetFocusWidth>("FocusWidth", D::FocusWidth)),
      Base("Font"),
      Color<&H::GradientColor, &H::SetGradientColor>("GradientColor", D::GradientColor),
      Boolean<&H::GradientEnabled, &H::SetGradientEnabled>("GradientEnabled", D::GradientEnabled),
      Integer<&H::GradientNbOfColors, &H::SetGradientNbOfColors>("GradientNbOfColors", D::GradientNbOfColors),
      Enumeration<&H::GradientType, &H::SetGradientType>("GradientType", GradientTypeNames, D::GradientType),
      Integer<&H::GroupIndex, &H::SetGroupIndex>("GroupIndex", D::GroupIndex),
      Enumeration<&H::Look, &H::SetLook>("Look", LookNames, D::Look),
      Base("ParentFont"),
      Base("ParentShowHint"),
      Base("PopupMenu"),
      Base("ShowHint"),
      Enumeration<&H::State, &H::SetState>("State", StateNames, D::State),
      Boolean<&H::Stretch, &H::SetStretch>("Stretch", D::Stretch),
      String<&H::SubChar, &H::SetSubChar>("SubChar"),
      AsLength(Integer<&H::SubCharDist, &H::SetSubCharDist>("SubCharDist", D::SubCharDist)),
      Integer<&H::SubFontSizeDiff, &H::SetSubFontSizeDiff>("SubFontSizeDiff", D::SubFontSizeDiff),
      String<&H::SuperChar, &H::SetSuperChar>("SuperChar"),
      AsLength(Integer<&H::SuperCharDist, &H::SetSuperCharDist>("SuperCharDist", D::SuperCharDist)),
      Integer<&H::SuperFontSizeDiff, &H::SetSuperFontSizeDiff>("SuperFontSizeDiff", D::SuperFontSizeDiff),
      Base("Visible"),
      Base("OnClick"),
      Base("OnDragDrop"),
      Base("OnDragOver"),
      Base("OnEndDrag"),
      Base("OnMouseDown"),
      Base("OnMouseMove"),
      Base("OnMouseUp"),
      Base("OnStartDrag"),
      Event<&H::OnMouseEnter>("OnMouseEnter"),
      Event<&H::OnMouseLeave>("OnMouseLeave"),
  };
}

TClassInfo MakeClassInfo() {
  TClassInfo info;
  info.ClassName = "THalvane";
  // The one-argument constructor gives the control its default size, which stands until properties
  // are applied.
  info.Create = [](TComponent* owner) -> TComponent* { return new THalvane(owner); };
  info.Parent = &GraphicControlClassInfo();
  info.Properties = OwnProperties();
  return info;
}

}  // namespace

const TClassInfo& HalvaneClassInfo() {
  // Built at the first call, and by one thread only should several arrive together. Callers may
  // keep the reference.
  static const TClassInfo info = MakeClassInfo();
  return info;
}
