#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

#include <halvane/controls/Component.h>
#include <halvane/controls/Published.h>
#include <halvane/controls/forms/FormSyntax.h>
#include <halvane/graphics/Types.h>

// Form files as components: loading creates the components a file describes and applies its
// properties through the published-property tables; saving writes a component tree back. Every
// error is an EFormError, "file:line:column: message".

// The handlers a form file may name in its event properties ("OnClick = OkButtonClick"), by
// name (case-insensitive, as the names in form files are). A handler is held as the event's own
// type (TNotifyEvent, TMouseEvent, ...) and fits only properties of that type.
class TEventHandlers {
 public:
  //@{
  // Registers handler under name, replacing one of the same name. Add keeps it as TEvent
  // (write the event type, Add<TNotifyEvent>("OkButtonClick", ...), for a lambda); AddAny takes
  // it as it is held already.
  template <class TEvent>
  void Add(const AnsiString& name, TEvent handler) {
    AddAny(name, std::any(std::move(handler)));
  }
  void AddAny(const AnsiString& name, std::any handler);
  //@}

  //@{
  // Makes a handler for a name that was not added: given the name and the event type wanted, it
  // returns a handler of that type, or an empty std::any when it cannot.
  using TFallback = std::function<std::any(const AnsiString& name, const std::type_info& eventType)>;
  void SetFallback(TFallback fallback) { FFallback = std::move(fallback); }
  //@}

  // What Resolve found: a handler that fits, none by that name (nor from the fallback), or one
  // of another event type, which the loader reports as an error.
  enum class TMatch { Found, Missing, WrongType };
  // The handler for name that fits eventType; `handler` is set only when Found.
  TMatch Resolve(const AnsiString& name, const std::type_info& eventType, std::any& handler) const;

 private:
  std::map<AnsiString, std::any> FHandlers;
  TFallback FFallback;
};

// How a form file is loaded.
struct TFormLoadOptions {
  // Unknown classes and properties become warnings instead of errors: an object of an unknown
  // class is read as a placeholder (a control that holds the controls inside it, or a
  // non-visual component), and an unknown property is kept as read, so that saving writes it
  // back.
  bool SkipUnknown = false;
  // The handlers event properties name; nullptr: none, so that every event property is
  // reported as naming no registered handler.
  const TEventHandlers* Handlers = nullptr;
  // Receives each warning as one line, "file:line:column: warning: ...".
  std::function<void(const AnsiString&)> Warning;
  // When set, the root object must be of this class or of a descendant. A root of a class not
  // registered is taken for the application's own descendant of it, as form files name their
  // forms ("object Form1: TForm1"), and is created as this class.
  const TClassInfo* RootClass = nullptr;
  // The resolution the form is shown at, in pixels per inch: a form whose Scaled is set is
  // scaled from the resolution it was designed at (its DesignTimePPI, else its PixelsPerInch,
  // else 96) to this one before Loaded runs. Pictures keep their pixels.
  int PixelsPerInch = 96;
};

// Property names that form files carry and that change nothing here; they are read and kept as
// they were, without a word.
bool IsIgnoredFormProperty(const AnsiString& name);

// Loads a whole form: the root component, owning every component of the file. Each object's
// component is created with the root as owner, placed in its parent before any of its
// properties is applied, then its properties go through their setters in the order the file
// gives them. References to components by name are resolved once everything is read; Loaded
// then runs on every component, in the order they were created. On an error the components
// made so far are destroyed before the exception leaves.
std::unique_ptr<TComponent> LoadFormText(std::string_view text, const AnsiString& file,
                                         const TFormLoadOptions& options = {});
// A file that cannot be read is an EImageError naming it.
std::unique_ptr<TComponent> LoadFormFile(const AnsiString& path, const TFormLoadOptions& options = {});

// Writes the component and everything on it: each control in z-order, then the root's other
// components, each with the published properties that differ from their defaults and that
// their class's stored rules keep, in published order. What was read from a file is written
// back as it was read: every object with its keyword, class name and index, in the file's
// order; every property whose value is still the one read in its place and spelling; every
// property the reader did not apply as it was; a property changed since in the published
// spelling in its old place, and one newly stored after its published predecessor. The layout
// (two spaces a level, line breaks "\n", long strings and binary data over several lines) is the
// writer's own.
// Strings are spelled as in the file the root was read from (FormSpellingOf), or as spelling
// says.
//@{
AnsiString SaveFormText(TComponent& root);
AnsiString SaveFormText(TComponent& root, const TFormSpelling& spelling);
//@}
// Written through a temporary file, so a failed write leaves an existing file as it was.
void SaveFormFile(TComponent& root, const AnsiString& path);

// The class a component was read as (a placeholder's table for a class the library does not
// have), else its registered class; nullptr for neither.
const TClassInfo* ClassInfoOf(const TComponent& component);
// The objects a form file writes inside `component`: its controls, and the root's other
// components that the file put in it (all of them for the root when made in code), in the
// order the file gave, then the rest.
std::vector<TComponent*> FormChildren(TComponent& component, TComponent& root);
// A Lazarus form, by its name's ending (.lfm, any case): written in UTF-8.
bool IsLazarusFormName(const AnsiString& path);
// How a root's strings are written: as the file it was read from spelled them; for a root made
// in code, in UTF-8 when `path` is a Lazarus form, else with #nnn beyond ASCII.
TFormSpelling FormSpellingOf(const TComponent& root, const AnsiString& path = {});

// A property as the writer spells it: one entry, the parts of a font (Font.Charset,
// Font.Color, Font.Height, Font.Name, Font.Style), or Name.Data for a picture. Nothing for an
// empty picture, an unset reference or an event not bound by name.
std::vector<TFormProperty> PropertyToForm(TComponent& component, const TPropInfo& property);
// Whether the writer writes the property: not read-only, allowed by the stored rule, and, for a
// property with a default, different from it.
bool IsPropertyStored(TComponent& component, const TPropInfo& property);

// Sets one property of a live component from its form-file spelling, as a script's
// "set Button1.Font.Style [fsBold]" does: through the setter, a reference resolved among the
// components of the component's owner, an event through options.Handlers. An image counts with
// the images the owner's components hold besides the one it replaces: past the limit of one
// form's images it is refused and the property keeps its value. Errors name `file`, the line,
// and the column of the property name or of the fault in the value.
void SetPropertyFromText(TComponent& component, const AnsiString& property, TFormPosition propertyAt,
                         const AnsiString& value, TFormPosition valueAt, const AnsiString& file,
                         const TFormLoadOptions& options = {});
