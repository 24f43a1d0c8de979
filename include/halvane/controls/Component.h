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
  TAliveGuard() = default;
  TAliveGuard(const TAliveGuard& other) : FFlag(other.FFlag) {
    if (FFlag) ++FFlag->Holders;
  }
  TAliveGuard(TAliveGuard&& other) noexcept : FFlag(other.FFlag) { other.FFlag = nullptr; }
  TAliveGuard& operator=(TAliveGuard other) noexcept {
    std::swap(FFlag, other.FFlag);
    return *this;
  }
  ~TAliveGuard() {
    if (FFlag) Release();
  }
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
  explicit TComponent(TComponent* owner);
  ~TComponent() override;
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  virtual const char* ClassName() const { return "TComponent"; }

  const AnsiString& Name() const { return FName; }
  virtual void SetName(const AnsiString& value) { FName = value; }
  TComponent* Owner() const { return FOwner; }
  int ComponentCount() const { return static_cast<int>(FComponents.size()); }
  TComponent* Components(int index) const { return FComponents.at(static_cast<size_t>(index)); }
  // Among the owned components, by name (case-insensitive, as names in form files are).
  TComponent* FindComponent(const AnsiString& name) const;

  int Tag() const { return FTag; }
  void SetTag(int value) { FTag = value; }

  // Form loading: between BeginLoading and Loaded the component is being read from a stream.
  bool Loading() const { return FLoading; }
  void BeginLoading() { FLoading = true; }
  virtual void Loaded() { FLoading = false; }

  // The name of the handler bound to an event property by a form file ("OkButtonClick"), so that
  // the form can be written back; empty when the event was assigned in code or not at all.
  AnsiString EventBinding(const AnsiString& property) const;
  void SetEventBinding(const AnsiString& property, const AnsiString& handler);

  TAliveGuard Guard() const { return FAlive; }

  // What a form file said of this component beyond what the component holds itself (its class
  // name and keyword as written, the properties not applied, the order of its lines), so that
  // saving writes the file back as it was read; nullptr for a component not read from a file.
  TFormRecord* FormRecord() const { return FFormRecord.get(); }
  void SetFormRecord(std::shared_ptr<TFormRecord> record) { FFormRecord = std::move(record); }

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
