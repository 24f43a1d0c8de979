#include <algorithm>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include <halvane/controls/Form.h>
#include <halvane/controls/GroupBox.h>
#include <halvane/controls/Registry.h>
#include <halvane/controls/StandardClasses.h>
#include <halvane/controls/UnknownComponent.h>
#include <halvane/controls/UnknownControl.h>
#include <halvane/controls/forms/FormFiles.h>
#include "platform/controls/forms/FormRecord.h"
#include "platform/controls/ScreenLengths.h"
#include "platform/controls/forms/PropertyApply.h"
#include <halvane/graphics/ImageCodec.h>
#include "platform/graphics/Utf8.h"

namespace {

// An identifier of ASCII letters, digits and '_', whatever the process's locale holds for a letter.
bool IsComponentName(const AnsiString& name) {
  const auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
  if (name.empty() || !letter(name[0])) return false;
  for (char c : name)
    if (!letter(c) && !(c >= '0' && c <= '9')) return false;
  return true;
}

// Lazarus writes its forms to .lfm files and names its version at the root; a Lazarus form
// counts positions from the client area of every container, a group box's included.
bool IsLazarusForm(const AnsiString& file, const TFormObject& root) {
  if (IsLazarusFormName(file)) return true;
  return std::any_of(root.Properties.begin(), root.Properties.end(),
                     [](const TFormProperty& property) { return SameText(property.Name, "LCLVersion"); });
}

// A class counts as descending from itself, so a root of exactly RootClass is accepted.
bool DerivesFrom(const TClassInfo* info, const TClassInfo* ancestor) {
  for (; info; info = info->Parent)
    if (info == ancestor) return true;
  return false;
}

// Whether an object of an unknown class is a control: controls carry a size or hold other
// objects, non-visual components (whose Left and Top are only their place in the designer) do
// not; image and action lists, whose Width and Height are those of their images, dialogs and
// menus, which hold their items, are known by name.
bool LooksVisual(const TFormObject& object) {
  const AnsiString& name = object.ClassName;
  auto endsWith = [&name](const char* tail) {
    const size_t length = std::char_traits<char>::length(tail);
    return name.size() >= length && SameText(name.substr(name.size() - length), tail);
  };
  if (endsWith("List") || endsWith("Dialog") || endsWith("Menu") || endsWith("MenuItem")) return false;
  if (!object.Children.empty()) return true;
  for (const TFormProperty& property : object.Properties)
    if (SameText(property.Name, "Width") || SameText(property.Name, "Height")) return true;
  return false;
}

class TFormLoader {
 public:
  TFormLoader(const AnsiString& file, const TFormLoadOptions& options)
      : FFile(file), FOptions(options), FApplier(file, options) {
    FApplier.SuggestSkipping();
  }

  std::unique_ptr<TComponent> Load(TFormObject& tree) {
    // A form file names its application's own class of form at the root ("object Form1:
    // TForm1"), which descends from the class asked for; without that class there is nothing to
    // load, so an unknown root class is an error even when unknown classes are skipped.
    const TClassInfo* info = FindClass(tree.ClassName);
    if (!info && FOptions.RootClass) info = FOptions.RootClass;
    if (!info) FApplier.Fail(tree.ClassAt, "unknown class '" + tree.ClassName + "'");
    if (!info->Create) FApplier.Fail(tree.ClassAt, "class " + info->ClassName + " cannot be created from a form file");
    if (FOptions.RootClass && !DerivesFrom(info, FOptions.RootClass))
      FApplier.Fail(tree.ClassAt,
                    "the root object must be a " + FOptions.RootClass->ClassName + ", not a " + info->ClassName);
    std::unique_ptr<TComponent> root(info->Create(nullptr));
    FRoot = root.get();
    FLazarus = IsLazarusForm(FFile, tree);
    Populate(*root, *info, tree, nullptr, 0);
    for (const TReferenceFixup& fixup : FApplier.Fixups()) FApplier.Resolve(fixup, Lookup(fixup.Target));
    if (auto* form = dynamic_cast<TForm*>(root.get())) Scale(*form, tree);
    for (TComponent* component : FCreated) component->Loaded();
    for (TComponent* component : FCreated) NoteLoadedValues(*component);
    // As the class library does once a form is streamed in; what a handler changes is a change.
    if (auto* form = dynamic_cast<TForm*>(root.get())) form->DoCreate();
    return root;
  }

 private:
  void Populate(TComponent& component, const TClassInfo& info, TFormObject& object, TComponent* parent, int order) {
    FCreated.push_back(&component);
    // Loading first, so that naming the component does not also set its caption.
    component.BeginLoading();
    if (!object.Name.empty()) {
      if (!IsComponentName(object.Name))
        FApplier.Fail(object.At, "'" + object.Name + "' is not a valid component name");
      if (!FNames.emplace(LowerCase(object.Name), &component).second)
        FApplier.Fail(object.At, "a second component named '" + object.Name + "'");
      component.SetName(object.Name);
    }
    auto record = std::make_shared<TFormRecord>();
    record->Kind = object.Kind;
    record->ClassName = object.ClassName;
    record->Index = object.Index;
    record->Info = &info;
    record->Parent = parent;
    if (parent) record->ParentAlive = parent->Guard();
    record->Order = order;
    component.SetFormRecord(record);
    // At most one run a line; one block instead of one for each doubling.
    record->Items.reserve(object.Properties.size());
    for (size_t i = 0; i < object.Properties.size(); ++i) {
      TFormProperty& property = object.Properties[i];
      Keep(*record, property, static_cast<uint32_t>(i), FApplier.Apply(component, info, property));
    }
    record->Entries = std::move(object.Properties);
    for (size_t i = 0; i < object.Children.size(); ++i) LoadChild(object.Children[i], component, static_cast<int>(i));
  }

  // Scaled while still loading, so that nothing is aligned or auto-sized twice; the values noted
  // after loading are the scaled ones, so an unchanged form is written back as it was read.
  void Scale(TForm& form, const TFormObject& root) {
    if (!form.Scaled() || FOptions.PixelsPerInch <= 0) return;
    const TFormRecord* record = form.FormRecord();
    const TFormProperty* designTime = ReadEntry(record, "DesignTimePPI");
    const TFormProperty* designed = designTime ? designTime : ReadEntry(record, "PixelsPerInch");
    const int design = designTime ? form.DesignTimePPI() : form.PixelsPerInch();
    if (design <= 0) FApplier.Fail(designed->At, "the resolution must be positive");
    if (design == FOptions.PixelsPerInch) return;
    // A form that fits at its design resolution may not at the one asked for; the reason names
    // the resolution, which is what made it too large.
    try {
      form.ChangeScale(FOptions.PixelsPerInch, design);
      if (TFormRecord* scaled = form.FormRecord()) {
        scaled->DesignPixelsPerInch = design;
        scaled->ShownPixelsPerInch = FOptions.PixelsPerInch;
      }
    } catch (const std::length_error& error) {
      const TFormPosition at = designed ? designed->Value.At : root.ClassAt;
      FApplier.Fail(at, "at " + std::to_string(FOptions.PixelsPerInch) + " dpi " + error.what());
    }
  }

  static const TFormProperty* ReadEntry(const TFormRecord* record, const char* name) {
    if (!record) return nullptr;
    for (const TFormProperty& entry : record->Entries)
      if (SameText(entry.Name, name)) return &entry;
    return nullptr;
  }

  // Runs of entries of one property stay together, so that a font read in three lines is
  // written back as those three lines. The entry is the index-th of the object's properties,
  // which become the record's entries once all are applied.
  static void Keep(TFormRecord& record, const TFormProperty& property, uint32_t index, const TPropInfo* applied) {
    const std::string_view head =
        applied ? std::string_view(applied->Name) : std::string_view(property.Name).substr(0, property.Name.find('.'));
    if (!record.Items.empty()) {
      TFormRecordItem& last = record.Items.back();
      if (last.Property == applied && SameText(last.Head, head)) {
        ++last.Count;
        return;
      }
    }
    record.Items.push_back({AnsiString(head), applied, index, 1});
  }

  // Every property's value once loading is done: one the file set is written as read while it
  // keeps that value, one the file left out is not written until it changes.
  static void NoteLoadedValues(TComponent& component) {
    TFormRecord* record = component.FormRecord();
    if (!record || !record->Info) return;
    std::vector<const TPropInfo*> properties = record->Info->AllProperties();
    std::sort(properties.begin(), properties.end(), std::less<const TPropInfo*>());
    record->ResetLoaded(properties.size(), static_cast<size_t>(std::count_if(
                                               properties.begin(), properties.end(),
                                               [](const TPropInfo* property) { return property->Length; })));
    for (const TPropInfo* property : properties)
      record->NoteLoaded(property, PropertyFingerprint(component, *property),
                         IsOwnLength(component, *property) ? std::optional<int64_t>(LengthValue(component, *property))
                                                           : std::nullopt);
  }

  void LoadChild(TFormObject& object, TComponent& container, int order) {
    const TClassInfo* info = FindClass(object.ClassName);
    if (!info) {
      const AnsiString what = object.Name.empty() ? AnsiString() : " (object " + object.Name + ")";
      FApplier.Unknown(object.ClassAt, "unknown class '" + object.ClassName + "'" + what);
      return LoadPlaceholder(object, container, order);
    }
    if (!info->Create) FApplier.Fail(object.ClassAt, "class " + info->ClassName + " cannot be created from a form file");
    TComponent* component = info->Create(FRoot);
    if (auto* control = dynamic_cast<TControl*>(component)) {
      // The control goes in its parent before any property is applied, so that setters find
      // the parent's font and place, as they do in the class library.
      if (dynamic_cast<TForm*>(control)) FApplier.Fail(object.At, "a form cannot stand inside another object");
      auto* parent = dynamic_cast<TWinControl*>(&container);
      if (!parent)
        FApplier.Fail(object.At, AnsiString("a ") + container.ClassName() + " cannot hold controls");
      control->SetParent(parent);
      if (auto* box = dynamic_cast<TGroupBox*>(control)) box->SetClientInsideFrame(FLazarus);
    }
    Populate(*component, *info, object, &container, order);
  }

  // The properties of a placeholder are its class's own, which the library does not know: they
  // are kept without a warning each, the class's warning saying it all.
  void LoadPlaceholder(TFormObject& object, TComponent& container, int order) {
    auto* parent = dynamic_cast<TWinControl*>(&container);
    const bool quiet = FApplier.Quiet();
    FApplier.SetQuiet(true);
    if (parent && LooksVisual(object)) {
      auto* control = new TUnknownControl(FRoot, object.ClassName);
      control->SetParent(parent);
      Populate(*control, UnknownControlClassInfo(), object, &container, order);
    } else {
      Populate(*new TUnknownComponent(FRoot, object.ClassName), UnknownComponentClassInfo(), object, &container,
               order);
    }
    FApplier.SetQuiet(quiet);
  }

  TComponent* Lookup(const AnsiString& name) const {
    const auto found = FNames.find(LowerCase(name));
    return found == FNames.end() ? nullptr : found->second;
  }

  const AnsiString& FFile;
  const TFormLoadOptions& FOptions;
  TPropertyApplier FApplier;
  TComponent* FRoot = nullptr;
  bool FLazarus = false;
  std::vector<TComponent*> FCreated;
  std::unordered_map<AnsiString, TComponent*> FNames;
};

}  // namespace

std::unique_ptr<TComponent> LoadFormText(std::string_view text, const AnsiString& file,
                                         const TFormLoadOptions& options) {
  if (text.rfind("TPF0", 0) == 0)
    throw EFormError(file, {}, "a binary form file; only text form files are read");
  // Quoted bytes are UTF-8 when the whole file is, else Windows-1252. The file is written back
  // in UTF-8 when it is a Lazarus form or already holds UTF-8 beyond ASCII; a file of ASCII
  // alone is Delphi's, with #nnn for the rest.
  const bool bom = text.rfind("\xEF\xBB\xBF", 0) == 0;
  const std::string_view body = text.substr(bom ? 3 : 0);
  const bool utf8 = IsValidUtf8(body);
  TFormSpelling spelling;
  spelling.Utf8 = IsLazarusFormName(file) || (utf8 && (bom || !IsAscii(body)));
  spelling.ByteOrderMark = bom && spelling.Utf8;
  // Under SkipUnknown a string that is not valid stops the load only where it is used.
  const TFormBytes bytes = utf8 ? TFormBytes::Utf8 : TFormBytes::Windows1252;
  TFormObject tree = ParseForm(body, file, bytes, options.SkipUnknown);
  TFormLoader loader(file, options);
  std::unique_ptr<TComponent> root = loader.Load(tree);
  if (TFormRecord* record = root->FormRecord()) record->Spelling = spelling;
  return root;
}

std::unique_ptr<TComponent> LoadFormFile(const AnsiString& path, const TFormLoadOptions& options) {
  AnsiString text;
  {
    // The bytes go before the text is read, so a large file is held once.
    const std::vector<uint8_t> bytes = ImageCodec::ReadFile(path);
    text.assign(bytes.begin(), bytes.end());
  }
  return LoadFormText(text, path, options);
}

void SetPropertyFromText(TComponent& component, const AnsiString& property, TFormPosition propertyAt,
                         const AnsiString& value, TFormPosition valueAt, const AnsiString& file,
                         const TFormLoadOptions& options) {
  const TClassInfo* info = ClassInfoOf(component);
  if (!info) throw EFormError(file, propertyAt, AnsiString("class ") + component.ClassName() + " is not registered");
  TFormProperty assignment;
  assignment.Name = property;
  assignment.At = propertyAt;
  try {
    assignment.Value = ParseFormValue(value, file, valueAt.Line);
  } catch (const EFormError& error) {
    throw EFormError(file, {valueAt.Line, valueAt.Column + error.Position().Column - 1}, error.Message());
  }
  assignment.Value.At = valueAt;
  TComponent* root = component.Owner() ? component.Owner() : &component;
  TPropertyApplier applier(file, options);
  // What the form holds bounds its images, so that steps setting images one after another
  // cannot hold more together than one form may, while one replaced again and again may.
  applier.CountHeldImages(*root);
  applier.Apply(component, *info, assignment);
  for (const TReferenceFixup& fixup : applier.Fixups()) {
    TComponent* target = root->FindComponent(fixup.Target);
    if (!target && !fixup.Target.empty() && SameText(root->Name(), fixup.Target)) target = root;
    applier.Resolve(fixup, target);
  }
}
