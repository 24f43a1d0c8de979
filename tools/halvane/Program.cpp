/*
 * Takes the program from its arguments to its exit code. RunHalvane answers help and version
 * itself, and otherwise registers the component classes and goes on to Render or View, which both
 * load the form through LoadForm with handlers from a TEventLog. Errors travel up as exceptions to
 * RunHalvane, which prints them and returns ExitBadInput.
 */
#include "Program.h"

#include <fstream>
#include <memory>
#include <stdexcept>

#include "CommandLine.h"
#include "Dump.h"
#include "EventLog.h"
#include "GalleryForm.h"
#include "RenderHeap.h"
#include "Script.h"
#include "View.h"
#include <halvane/Version.h>
#include <halvane/controls/StandardClasses.h>
#include <halvane/graphics/ImageCodec.h>
#include <halvane/package/Register.h>

namespace {

// The bytes are taken over unchanged; line ends and encoding are left to the parser.
AnsiString ReadTextFile(const AnsiString& path) {
  const std::vector<uint8_t> bytes = ImageCodec::ReadFile(path);
  return AnsiString(bytes.begin(), bytes.end());
}

std::unique_ptr<TForm> LoadForm(const TCommandLine& command, const TEventHandlers& handlers, std::ostream& errors,
                                int pixelsPerInch) {
  TFormLoadOptions options;
  options.SkipUnknown = command.SkipUnknown;
  // Only the address is stored, so the handlers must belong to a log that outlives the form.
  options.Handlers = &handlers;
  options.Warning = [&errors](const AnsiString& line) { errors << line << std::endl; };
  options.RootClass = &FormClassInfo();
  options.PixelsPerInch = pixelsPerInch;
  std::unique_ptr<TComponent> root =
      command.Form.empty() ? LoadFormText(std::string_view(GalleryFormText, GalleryFormTextSize), "gallery.dfm", options)
                           : LoadFormFile(command.Form, options);
  // The cast is unchecked and relies on RootClass, set above, for the root being a TForm.
  return std::unique_ptr<TForm>(static_cast<TForm*>(root.release()));
}

int Render(const TCommandLine& command, std::ostream& out, std::ostream& errors) {
  PrepareHeapForRender();
  std::vector<TScriptStep> steps;
  // Parsed before the form is loaded, so a malformed step anywhere in the script ends the run
  // before any handler line or picture is produced.
  if (!command.Script.empty()) steps = ParseScript(ReadTextFile(command.Script), command.Script);
  TEventLog log(&out);
  // The screen outlives the form it shows.
  THeadlessScreen screen;
  // Must come before the form is loaded, which takes its resolution from the screen. Dpi is 0
  // without --dpi, so the value is read back from the screen, not taken from the command line.
  screen.SetPixelsPerInch(command.Dpi);
  std::unique_ptr<TForm> form = LoadForm(command, log.Handlers(), errors, screen.PixelsPerInch());
  if (form->ClientWidth() <= 0 || form->ClientHeight() <= 0)
    throw std::runtime_error((command.Form.empty() ? AnsiString("gallery.dfm") : command.Form) +
                             ": the form has no area to render (ClientWidth " + std::to_string(form->ClientWidth()) +
                             ", ClientHeight " + std::to_string(form->ClientHeight()) + ")");
  screen.Show(*form);
  // Runs the paints caused by showing the form, so the first step meets a painted form.
  screen.ProcessMessages();
  // Gives steps that set an event property the same logging handlers as the form file.
  TFormLoadOptions scriptOptions;
  scriptOptions.Handlers = &log.Handlers();
  RunScript(steps, *form, screen, command.Script, scriptOptions);
  // Everything from here on shows the state the script left. A step that fails throws before this,
  // so neither the picture, the saved form nor the dump is written.
  screen.SaveToPng(*form, command.Out);
  if (!command.Save.empty()) SaveFormFile(*form, command.Save);
  if (command.Dump) DumpComponentTree(*form, out);
  return ExitSuccess;
}

int View(const TCommandLine& command, std::ostream& out, std::ostream& errors) {
  TEventLog log(command.LogEvents ? &out : nullptr);
  // The form is made for the screen that shows it, unless the command line names a resolution.
  auto makeForm = [&](int screenPixelsPerInch) {
    // With --dpi 144 the form is made at 144 whatever the screen reports.
    return LoadForm(command, log.Handlers(), errors, command.Dpi > 0 ? command.Dpi : screenPixelsPerInch);
  };
  // An empty Screen, meaning no --screen, ends up as Automatic.
  const TViewScreen screen = command.Screen == "wayland" ? TViewScreen::Wayland
                             : command.Screen == "x11"   ? TViewScreen::X11
                                                         : TViewScreen::Automatic;
  return RunView(makeForm, errors, screen);
}

}  // namespace

int RunHalvane(const std::vector<AnsiString>& args, std::ostream& out, std::ostream& errors) {
  try {
    const TCommandLine command = ParseCommandLine(args);
    if (command.Mode == TCommandLine::TMode::Help) {
      out << HelpText();
      return ExitSuccess;
    }
    if (command.Mode == TCommandLine::TMode::Version) {
      out << "halvane " << HALVANE_VERSION_STRING << "\n";
      return 0;
    }
    // Must happen before a form is loaded, so that the classes it names are known.
    RegisterStandardClasses();
    Register();
    return command.Mode == TCommandLine::TMode::Render ? Render(command, out, errors) : View(command, out, errors);
  } catch (const EUsage& error) {
    // EUsage is itself a std::exception, so its handler has to stand before the general one to add
    // the program's name.
    errors << "halvane: " << error.what() << std::endl;
  } catch (const std::exception& error) {
    // Form and script errors carry "file:line:column: " already; image and file errors name
    // their file.
    errors << error.what() << std::endl;
  }
  return ExitBadInput;
}
