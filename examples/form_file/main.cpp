// A form file with handlers: settings.dfm names its event handlers (OnClick = SizeClick), the
// application hands them over by name in a TEventHandlers, loads the form and clicks through it
// on the headless screen. A form file with a fault stops with one line naming the file, the
// line, the column and what is wrong. The form is written to a PNG file.
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include <halvane/Halvane.h>

namespace {

void Click(TForm& form, THeadlessScreen& screen, const char* name) {
  const auto* control = static_cast<const TControl*>(form.FindComponent(name));
  const int x = control->Left() + control->Width() / 2;
  const int y = control->Top() + control->Height() / 2;
  form.PointerMove(x, y);
  form.PointerDown(mbLeft, x, y);
  form.PointerUp(mbLeft, x, y);
  screen.ProcessMessages();
}

}  // namespace

int main(int argc, char** argv) {
  const std::string path = argc > 1 ? argv[1] : EXAMPLES_DIR "/form_file/settings.dfm";
  const std::string out = argc > 2 ? argv[2] : "form_file.png";
  try {
    RegisterStandardClasses();  // TForm, TPanel, TImage ...
    Register();                 // THalvane

    AnsiString size = "Small";
    TForm* form = nullptr;
    TEventHandlers handlers;
    handlers.Add<TNotifyEvent>("SizeClick", [&size](TObject* sender) {
      size = static_cast<THalvane*>(sender)->Caption();
    });
    handlers.Add<TNotifyEvent>("ApplyClick", [&size, &form](TObject*) {
      static_cast<THalvane*>(form->FindComponent("Status"))->SetCaption(size + " applied");
      std::cout << size << " applied\n";
    });
    TFormLoadOptions options;
    options.Handlers = &handlers;
    options.RootClass = &FormClassInfo();  // the root must be a form
    std::unique_ptr<TForm> owned(static_cast<TForm*>(LoadFormFile(path, options).release()));
    form = owned.get();

    THeadlessScreen screen;
    screen.Show(*form);
    screen.ProcessMessages();
    Click(*form, screen, "LargeButton");
    Click(*form, screen, "ApplyButton");
    screen.SaveToPng(*form, out);
    std::cout << "wrote " << std::filesystem::absolute(out).string() << "\n";
    screen.Hide(*form);
  } catch (const std::exception& error) {
    std::cerr << error.what() << "\n";
    return 2;
  }
  return 0;
}
