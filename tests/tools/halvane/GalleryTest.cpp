/*
 * Checks the gallery form without starting the program: its text must match what the art generator
 * writes, must save the same after a second load, and must repaint sparingly when a script widens
 * a button. The last test registers a button class that counts its paints, then puts the plain one
 * back, since the registry outlasts a test.
 */
#include <gtest/gtest.h>

#include <halvane/controls/Registry.h>

#include "GalleryArt.h"
#include "GalleryForm.h"
#include "core/HalvaneProperties.h"
#include "support/CountedHalvane.h"
#include "tools/halvane/Script.h"

namespace {

TEST(Gallery, HoldsThePicturesItsGeneratorDraws) {
  const std::string text = ReadWhole(GalleryPath);
  EXPECT_TRUE(PutGalleryArt(text, "gallery.dfm") == text)
      << "examples/gallery/gallery.dfm is out of date: run gallery_art examples/gallery/gallery.dfm";
}

TEST(Gallery, LoadsAndSavesToTheSameTextAgain) {
  auto gallery = LoadGallery();
  const AnsiString written = SaveFormText(*gallery);
  auto again = LoadGalleryText(written);
  EXPECT_TRUE(SaveFormText(*again) == written);
}

// Stretched over the row of buttons beside it, the play button lies under them all, and each
// of them sees through to it: the script's change still paints every button at most once.
TEST(Gallery, AButtonWidenedUnderItsNeighboursPaintsEachButtonOnce) {
  static const TClassInfo counted = [] {
    TClassInfo info = HalvaneClassInfo();
    info.Create = [](TComponent* owner) -> TComponent* { return new TCountedHalvane(owner); };
    return info;
  }();
  RegisterStandardClasses();
  Register();
  RegisterClass(counted);
  // Runs on the early return of ASSERT_EQ too, so later tests load plain buttons again.
  struct TRestore {
    ~TRestore() { RegisterClass(HalvaneClassInfo()); }
  } restore;
  TFormLoadOptions options;
  options.Handlers = &QuietHandlers();
  // Loaded here and not through LoadGallery, which would call Register() again after the counting
  // class went in.
  std::unique_ptr<TComponent> loaded = LoadFormText(ReadWhole(GalleryPath), "gallery.dfm", options);
  auto& form = dynamic_cast<TForm&>(*loaded);
  std::vector<TCountedHalvane*> buttons;
  for (int i = 0; i < form.ControlCount(); ++i)
    if (auto* button = dynamic_cast<TCountedHalvane*>(form.Controls(i))) buttons.push_back(button);
  THeadlessScreen screen;
  screen.Show(form);
  screen.ProcessMessages();
  // Showing the form painted it; from here the counts belong to the script's change.
  for (TCountedHalvane* button : buttons) button->ResetCounts();

  RunScript(ParseScript("set PlayButton.Width 780\n", "wide.txt"), form, screen, "wide.txt", options);
  const TRect play = dynamic_cast<TControl&>(*form.FindComponent("PlayButton")).BoundsRect();
  ASSERT_EQ(play.Width(), 780);
  int above = 0;
  for (TCountedHalvane* button : buttons) {
    EXPECT_LE(button->Paints, 1) << button->Name();
    EXPECT_LE(button->Captures, 1) << button->Name();
    // Adds 1 for a button that meets the widened rectangle and was painted exactly once. Without
    // this sum, a screen that repainted nothing would pass the two limits above.
    above += RectsOverlap(button->BoundsRect(), play) && button->Paints == 1;
  }
  EXPECT_GE(above, 8) << "the buttons over the widened one were repainted";
}

}  // namespace
