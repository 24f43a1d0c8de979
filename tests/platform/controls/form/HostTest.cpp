/*
 * Checks the notices a form sends to its host, and when it stays silent. The recording host turns
 * each call into a line of text, and the tests compare the whole log, so a missing, extra or
 * misplaced notice fails. Hosts are declared before the forms shown on them, because a form still
 * calls its host while being destroyed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "FormDoubles.h"

namespace {

// Records what a form tells the screen that shows it.
class TRecordingHost : public TFormHost {
 public:
  void PaintsPending(TForm&) override { Log.push_back("pending"); }
  void TitleChanged(TForm& form) override { Log.push_back("title " + form.Caption()); }
  void SizeChanged(TForm& form) override { Log.push_back("size " + PointText(form.ClientWidth(), form.ClientHeight())); }
  void WindowSettingsChanged(TForm&) override { Log.push_back("settings"); }
  void FormHidden(TForm&) override { Log.push_back("hidden"); }
  void FormDestroyed(TForm&) override { Log.push_back("destroyed"); }
  TEventLog Log;
};

TEST(FormHost, HearsOfPaintsTitleSizeHidingAndDestruction) {
  TRecordingHost host;
  auto form = std::make_unique<TForm>(nullptr);
  form->SetBounds(0, 0, 50, 40);
  form->SetCaption("before");
  form->Show(&host);
  // Show has already left paints pending, so this adds no notice; only after ProcessPaints does
  // the next invalidation send the second one.
  form->InvalidateRect(Rect(0, 0, 5, 5));
  form->ProcessPaints();
  form->InvalidateRect(Rect(0, 0, 5, 5));
  form->SetCaption("Hello");
  form->SetBounds(0, 0, 70, 40);
  form->SetBounds(5, 5, 70, 40);
  form->Hide();
  // A hidden form reports nothing, so this caption is missing from the log.
  form->SetCaption("unseen");
  form->Show(&host);
  form.reset();
  EXPECT_EQ(host.Log, (TEventLog{"pending", "pending", "title Hello", "size 70,40", "hidden", "pending", "destroyed"}))
      << "one notice while paints are pending; moving is no change of size";
}

TEST(FormHost, ShowingOnAnotherHostLeavesTheFirst) {
  TRecordingHost first;
  TRecordingHost second;
  TForm form(nullptr);
  form.SetBounds(0, 0, 10, 10);
  form.Show(&first);
  form.Show(&second);
  EXPECT_EQ(form.Host(), &second);
  EXPECT_EQ(first.Log, (TEventLog{"pending", "hidden"}));
  EXPECT_TRUE(form.HasPendingPaints());
}

TEST(FormHost, HearsOfWindowSettingsAndShownFormsHoldToNewConstraints) {
  TRecordingHost host;
  TForm form(nullptr);
  form.SetBounds(0, 0, 200, 100);
  // Constraints read from a file leave the designed size as it is until the form is shown.
  form.SetConstraints({.MaxWidth = 150, .MaxHeight = 80});
  EXPECT_EQ(PointText(form.ClientWidth(), form.ClientHeight()), "200,100");
  form.Show(&host);
  // Drops what Show itself reported, so that the log covers the changes alone.
  host.Log.clear();
  const std::vector<std::function<void()>> changes = {
      [&] { form.SetPosition(poScreenCenter); },   [&] { form.SetPosition(poScreenCenter); },
      [&] { form.SetBorderStyle(bsDialog); },      [&] { form.SetBorderIcons({biSystemMenu}); },
      [&] { form.SetWindowState(wsMaximized); },   [&] { form.SetFormStyle(fsStayOnTop); },
      [&] { form.SetConstraints({.MaxWidth = 120, .MaxHeight = 70}); },
      [&] { form.SetConstraints({.MinWidth = 300, .MaxWidth = 250}); },
  };
  for (const auto& change : changes) change();
  // Eight changes give seven settings notices, since the second SetPosition repeats the first. The
  // last constraints raise the width to the minimum of 300 although the maximum says 250, and
  // leave the height at 70.
  EXPECT_EQ(host.Log, (TEventLog{"settings", "settings", "settings", "settings", "settings", "settings",
                                 "size 120,70", "settings", "size 300,70"}))
      << "a value set again is no change; a minimum above the maximum takes it along";
}

}  // namespace
