#include <halvane/controls/Component.h>

#include <algorithm>
#include <iterator>

void TAliveGuard::Release() {
  if (--FFlag->Holders == 0) delete FFlag;
}

TComponent::TComponent(TComponent* owner) {
  if (owner) owner->InsertComponent(this);
}

TComponent::~TComponent() {
  // Whoever holds a guard learns at once that this component is gone, even while its owned
  // components are still being freed below.
  FAlive.FFlag->Alive = false;
  // Each owned component takes itself out of the list as it is destroyed; the last created goes
  // first, so a component never outlives one created before it by the same owner.
  while (!FComponents.empty()) delete FComponents.back();
  if (FOwner) FOwner->RemoveComponent(this);
}

TComponent* TComponent::FindComponent(const AnsiString& name) const {
  if (name.empty()) return nullptr;
  for (TComponent* component : FComponents)
    if (SameText(component->FName, name)) return component;
  return nullptr;
}

AnsiString TComponent::EventBinding(const AnsiString& property) const {
  const auto found = FEventBindings.find(property);
  return found == FEventBindings.end() ? AnsiString() : found->second;
}

void TComponent::SetEventBinding(const AnsiString& property, const AnsiString& handler) {
  if (handler.empty())
    FEventBindings.erase(property);
  else
    FEventBindings[property] = handler;
}

void TComponent::InsertComponent(TComponent* component) {
  component->FOwner = this;
  FComponents.push_back(component);
}

void TComponent::RemoveComponent(TComponent* component) {
  // The destructor frees the last created first: search from the end.
  const auto found = std::find(FComponents.rbegin(), FComponents.rend(), component);
  if (found != FComponents.rend()) FComponents.erase(std::next(found).base());
  component->FOwner = nullptr;
}
