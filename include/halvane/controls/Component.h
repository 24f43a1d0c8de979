#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include <halvane/graphics/Types.h>

struct TFormRecord;

// The root of the class tree: what an event's Sender is.
class TObject {
 public:
  virtual ~TObject() = default;
};

// Ties a component to the code that calls out of it: a handler may destroy the component it
// was called for, and whoever called the handler checks Alive() before touching it again.
// Components live on the one thread that runs their form, and guards are taken for every child
// of a container on busy paths (broadcasts, paints), so the shared flag counts its holders
// without atomic operations.
class TAliveGuard {
 public:
  // A guard of no component, never alive.
  TAliveGuard() = default;
  //@{
  // Copies watch the same component; a moved-from guard watches none.
  TAliveGuard(const TAliveGuard& other) : FFlag(other.FFlag) {
    if (FFlag) ++FFlag->Holders;
  }
  TAliveGuard(TAliveGuard&& other) noexcept : FFlag(other.FFlag) { other.FFlag = nullptr; }
  TAliveGuard& operator=(TAliveGuard other) noexcept {
    std::swap(FFlag, other.FFlag);
    return *this;
  }
  //@}
  ~TAliveGuard() {
    if (FFlag) Release();
  }
  // True until the component's destructor starts.
  bool Alive() const { return FFlag && FFlag->Alive; }

 private:
  friend class TComponent;
  struct TFlag {
    bool Alive = true;
    unsigned Holders = 1;
  };
  // Takes over the one holder a new flag starts with.
  explicit TAliveGuard(TFlag* flag) : FFlag(flag) {}
  // Out of line, so that the compiler, which cannot see how many hold the flag, does not take
  // two guards released in a row for a use after free.
  void Release();

  TFlag* FFlag = nullptr;
};

// Owns the components created with it as their owner and frees them with itself.
class TComponent : public TObject {
 public:
  // A component owned (and freed) by owner when that is not nullptr; it joins the end of the
  // owner's components.
  explicit TComponent(TComponent* owner);
  // Frees the owned components, the last created first, and leaves the owner.
  ~TComponent() override;
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  // The class's name as form files give it; each class returns its own.
  virtual const char* ClassName() const { return "TComponent"; }

  //@{
  // The name a form file and FindComponent know the component by; empty by default. Names are
  // not checked: two components of one owner may share one, and FindComponent finds the first.
  const AnsiString& Name() const { return FName; }
  virtual void SetName(const AnsiString& value) { FName = value; }
  //@}
  // The component that frees this one, nullptr for none.
  TComponent* Owner() const { return FOwner; }
  // The number of owned components.
  int ComponentCount() const { return static_cast<int>(FComponents.size()); }
  // The owned component at index, 0 to ComponentCount() - 1 in order of creation;
  // std::out_of_range outside.
  TComponent* Components(int index) const { return FComponents.at(static_cast<size_t>(index)); }
  // Among the owned components, by name (case-insensitive, as names in form files are).
  TComponent* FindComponent(const AnsiString& name) const;

  //@{
  // A number for the application's own use; default 0.
  int Tag() const { return FTag; }
  void SetTag(int value) { FTag = value; }
  //@}

  //@{
  // Form loading: between BeginLoading and Loaded the component is being read from a stream.
  // Loaded runs once everything is read; a class that overrides it calls the inherited one
  // first.
  bool Loading() const { return FLoading; }
  void BeginLoading() { FLoading = true; }
  virtual void Loaded() { FLoading = false; }
  //@}

  //@{
  // The name of the handler bound to an event property by a form file ("OkButtonClick"), so that
  // the form can be written back; empty when the event was assigned in code or not at all. An
  // empty handler name removes the binding.
  AnsiString EventBinding(const AnsiString& property) const;
  void SetEventBinding(const AnsiString& property, const AnsiString& handler);
  //@}

  // A guard that tells whether this component still exists; take it before calling out.
  TAliveGuard Guard() const { return FAlive; }

  //@{
  // What a form file said of this component beyond what the component holds itself (its class
  // name and keyword as written, the properties not applied, the order of its lines), so that
  // saving writes the file back as it was read; nullptr for a component not read from a file.
  TFormRecord* FormRecord() const { return FFormRecord.get(); }
  void SetFormRecord(std::shared_ptr<TFormRecord> record) { FFormRecord = std::move(record); }
  //@}

 private:
  void InsertComponent(TComponent* component);
  void RemoveComponent(TComponent* component);

  AnsiString FName;
  TComponent* FOwner = nullptr;
  std::vector<TComponent*> FComponents;
  int FTag = 0;
  bool FLoading = false;
  std::map<AnsiString, AnsiString> FEventBindings;
  TAliveGuard FAlive{new TAliveGuard::TFlag};
  // Shared only so that this header need not know the record's type.
  std::shared_ptr<TFormRecord> FFormRecord;
};
