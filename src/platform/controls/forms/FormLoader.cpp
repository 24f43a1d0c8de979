#include <cctype>
#include <unordered_map>

#include <halvane/controls/Form.h>
#include <halvane/controls/Registry.h>
#include <halvane/controls/forms/FormFiles.h>
#include "platform/controls/forms/PropertyApply.h"
#include <halvane/graphics/ImageCodec.h>

namespace {

bool IsComponentName(const AnsiString& name) {
  if (name.empty() || !(std::isalpha(static_cast<unsigned char>(name[0])) || name[0] == '_')) return false;
  for (char c : name)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
  return true;
}

bool DerivesFrom(const TClassInfo* info, const TClassInfo* ancestor) {
  for (; info; info = info->Parent)
    if (info == ancestor) return true;
  return false;
}

class TFormLoader {
 public:
  TFormLoader(const AnsiString& file, const TFormLoadOptions& options)
      : FFile(file), FOptions(options), FApplier(file, options) {}

  std::unique_ptr<TComponent> Load(const TFormObject& tree) {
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
    Populate(*root, *info, tree);
    for (const TReferenceFixup& fixup : FApplier.Fixups()) FApplier.Resolve(fixup, Lookup(fixup.Target));
    for (TComponent* component : FCreated) component->Loaded();
    return root;
  }

 private:
  void Populate(TComponent& component, const TClassInfo& info, const TFormObject& object) {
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
    for (const TFormProperty& property : object.Properties) FApplier.Apply(component, info, property);
    for (const TFormObject& child : object.Children) LoadChild(child, component);
  }

  void LoadChild(const TFormObject& object, TComponent& container) {
    const TClassInfo* info = FindClass(object.ClassName);
    if (!info) {
      const AnsiString what = object.Name.empty() ? AnsiString() : " (object " + object.Name + ")";
      return FApplier.Unknown(object.ClassAt, "unknown class '" + object.ClassName + "'" + what);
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
    }
    Populate(*component, *info, object);
  }

  TComponent* Lookup(const AnsiString& name) const {
    const auto found = FNames.find(LowerCase(name));
    return found == FNames.end() ? nullptr : found->second;
  }

  const AnsiString& FFile;
  const TFormLoadOptions& FOptions;
  TPropertyApplier FApplier;
  TComponent* FRoot = nullptr;
  std::vector<TComponent*> FCreated;
  std::unordered_map<AnsiString, TComponent*> FNames;
};

}  // namespace

std::unique_ptr<TComponent> LoadFormText(const AnsiString& text, const AnsiString& file,
                                         const TFormLoadOptions& options) {
  if (text.rfind("TPF0", 0) == 0)
    throw EFormError(file, {}, "a binary form file; only text form files are read");
  // A byte-order mark says nothing the format needs: names are ASCII and other characters are
  // #nnn codes.
  const bool bom = text.rfind("\xEF\xBB\xBF", 0) == 0;
  const TFormObject tree = ParseForm(bom ? text.substr(3) : text, file);
  TFormLoader loader(file, options);
  return loader.Load(tree);
}

std::unique_ptr<TComponent> LoadFormFile(const AnsiString& path, const TFormLoadOptions& options) {
  const std::vector<uint8_t> bytes = ImageCodec::ReadFile(path);
  return LoadFormText(AnsiString(bytes.begin(), bytes.end()), path, options);
}

void SetPropertyFromText(TComponent& component, const AnsiString& property, TFormPosition propertyAt,
                         const AnsiString& value, TFormPosition valueAt, const AnsiString& file,
                         const TFormLoadOptions& options) {
  const TClassInfo* info = FindClass(component.ClassName());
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
  TPropertyApplier applier(file, options);
  applier.Apply(component, *info, assignment);
  TComponent* root = component.Owner() ? component.Owner() : &component;
  for (const TReferenceFixup& fixup : applier.Fixups()) {
    TComponent* target = root->FindComponent(fixup.Target);
    if (!target && !fixup.Target.empty() && SameText(root->Name(), fixup.Target)) target = root;
    applier.Resolve(fixup, target);
  }
}
