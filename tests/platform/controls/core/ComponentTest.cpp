/*
 * Pins down the ownership and lifetime rules of TComponent, along with its name lookup, event
 * bindings and loading flag. Components are made with new and handed to an owner, whose
 * destruction frees them; a counter or a guard then shows what happened. Guards are the means of
 * asking about a component after it may have been freed.
 */
#include <gtest/gtest.h>

#include <memory>

#include <halvane/controls/Component.h>

namespace {

// Adds one to the caller's counter on destruction, so the counter has to outlive the component and
// its owner.
class TTracked : public TComponent {
 public:
  TTracked(TComponent* owner, int* destroyed) : TComponent(owner), FDestroyed(destroyed) {}
  ~TTracked() override { ++*FDestroyed; }

 private:
  int* FDestroyed;
};

// ComponentCount() gives 2 because it counts direct children of the ownership tree, while freeing
// the owner reaches all three: first, the component first owns, and the last one.
TEST(Component, OwnerFreesWhatItOwnsOnceEach) {
  int destroyed = 0;
  auto owner = std::make_unique<TComponent>(nullptr);
  auto* first = new TTracked(owner.get(), &destroyed);
  new TTracked(first, &destroyed);  // owned by an owned component
  new TTracked(owner.get(), &destroyed);
  ASSERT_EQ(owner->ComponentCount(), 2);
  EXPECT_EQ(first->Owner(), owner.get());
  owner.reset();
  EXPECT_EQ(destroyed, 3);
}

TEST(Component, FreeingAComponentTakesItFromItsOwner) {
  int destroyed = 0;
  TComponent owner(nullptr);
  auto* a = new TTracked(&owner, &destroyed);
  auto* b = new TTracked(&owner, &destroyed);
  // Deleting an owned component directly is allowed: it leaves the owner's list, b moves down to
  // index 0, and the owner has just b left to free.
  delete a;
  ASSERT_EQ(owner.ComponentCount(), 1);
  EXPECT_EQ(owner.Components(0), b);
}

TEST(Component, GuardTellsWhenTheComponentIsGone) {
  TComponent owner(nullptr);
  auto* owned = new TComponent(&owner);
  const TAliveGuard guard = owned->Guard();
  // A guard not taken from a component reports gone from the start.
  const TAliveGuard none;
  EXPECT_TRUE(guard.Alive());
  EXPECT_FALSE(none.Alive());
  delete owned;
  EXPECT_FALSE(guard.Alive());
}

TEST(Component, GuardIsDownWhileOwnedComponentsAreFreed) {
  // An owned component freed with its owner sees the owner already marked gone, so code that
  // calls back into the owner from there can tell.
  struct TWatcher : TComponent {
    TWatcher(TComponent* owner, bool* ownerAlive) : TComponent(owner), FOwnerAlive(ownerAlive) {}
    // The guard member can still be asked here, since members are destroyed after the destructor's
    // body has run.
    ~TWatcher() override { *FOwnerAlive = OwnerGuard.Alive(); }
    TAliveGuard OwnerGuard;
    bool* FOwnerAlive;
  };
  // Starts as true, so the false expected at the end can come from the watcher's destructor alone.
  bool ownerAliveSeen = true;
  auto owner = std::make_unique<TComponent>(nullptr);
  auto* watcher = new TWatcher(owner.get(), &ownerAliveSeen);
  watcher->OwnerGuard = owner->Guard();
  owner.reset();
  EXPECT_FALSE(ownerAliveSeen);
}

TEST(Component, FindComponentIgnoresCase) {
  TComponent owner(nullptr);
  auto* button = new TComponent(&owner);
  button->SetName("OkButton");
  new TComponent(&owner);
  EXPECT_EQ(owner.FindComponent("okbutton"), button);
  EXPECT_EQ(owner.FindComponent("OKBUTTON"), button);
  EXPECT_EQ(owner.FindComponent("Cancel"), nullptr);
  EXPECT_EQ(owner.FindComponent(""), nullptr);
}

// Clearing one property's binding leaves the others as they were, and a property that was never
// bound reads as an empty name, not as an error.
TEST(Component, EventBindingsAreKeptPerPropertyAndClearedByAnEmptyName) {
  TComponent c(nullptr);
  c.SetEventBinding("OnClick", "OkButtonClick");
  c.SetEventBinding("OnMouseDown", "OkButtonMouseDown");
  EXPECT_EQ(c.EventBinding("OnClick"), "OkButtonClick");
  EXPECT_EQ(c.EventBinding("OnMouseUp"), "");
  c.SetEventBinding("OnClick", "");
  EXPECT_EQ(c.EventBinding("OnClick"), "");
  EXPECT_EQ(c.EventBinding("OnMouseDown"), "OkButtonMouseDown");
}

TEST(Component, LoadingLastsFromBeginLoadingToLoaded) {
  TComponent c(nullptr);
  EXPECT_FALSE(c.Loading());
  c.BeginLoading();
  EXPECT_TRUE(c.Loading());
  c.Loaded();
  EXPECT_FALSE(c.Loading());
}

}  // namespace
