#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include <halvane/graphics/Types.h>

// The classic text form format as a tree, before any class or property is looked up, so that a
// reader can skip what it does not know without losing the rest of the file.

// Where something stands in a form file, counted from 1.
struct TFormPosition {
  int Line = 1;    // the line, 1 for the first
  int Column = 1;  // the character in that line, 1 for the first
};

// Every error in a form file: "gallery.dfm:12:5: unterminated string".
class EFormError : public std::runtime_error {
 public:
  // what() is "file:line:column: message".
  EFormError(const AnsiString& file, TFormPosition at, const AnsiString& message);
  // The form file's name, as the reader was given it.
  const AnsiString& File() const { return FFile; }
  // Where in the file the fault lies.
  TFormPosition Position() const { return FPosition; }
  // What is wrong, without the file and position.
  const AnsiString& Message() const { return FMessage; }

 private:
  AnsiString FFile;
  TFormPosition FPosition;
  AnsiString FMessage;
};

struct TFormProperty;

// How a value stood in the file it was read from, so that writing it back keeps its lines: a
// value made in code has none and takes the writer's own layout.
struct TFormLayout {
  bool Read = false;                  // read from a file, whose layout the fields below keep
  bool OwnLine = false;               // a string began on the line after "Name ="
  std::vector<uint32_t> Pieces;       // a string's pieces joined by '+', as lengths of Text
  bool CloseOnOwnLine = false;        // a list's ')' or binary data's '}' stood on a line of its own
  AnsiString Spelling;                // a hex or fractional number as written ("$00E0E0E0", "1.000")
};

// How a form file spells characters beyond ASCII, so that a form read from a file is written
// back the same way: as they are, in UTF-8 (Lazarus' .lfm, Delphi files saved as UTF-8), or as
// #nnn UTF-16 code units (a pair for a character beyond U+FFFF), as Delphi's .dfm has them.
// Characters below 32 are #nnn either way.
struct TFormSpelling {
  bool Utf8 = false;           // as they are, in UTF-8; else as UTF-16 codes
  bool ByteOrderMark = false;  // the file starts with one
  // Equal when both fields are.
  friend bool operator==(const TFormSpelling&, const TFormSpelling&) = default;
};

// How the bytes inside quotes are read: UTF-8 when the whole file is valid UTF-8, else
// Windows-1252, decided once per file. Strings are UTF-8 once read either way.
enum class TFormBytes : uint8_t { Utf8, Windows1252 };

// One value of a form file as written: its kind, its text and its parts.
struct TFormValue {
  // Which of the fields below holds the value: Integer, Float, Text (a string or an
  // identifier), Members (a set), Bytes (binary data), Items (a list), Entries (a collection).
  enum class TKind : uint8_t { Integer, Float, String, Ident, Set, Binary, List, Collection };
  TKind Kind = TKind::Integer;                      // what the value is
  TFormPosition At;                                 // where it starts
  int64_t Integer = 0;                              // an integer's value
  double Float = 0;                                 // a floating-point number's value
  AnsiString Text;                                  // a string's UTF-8, an identifier's name
  // A string that is not valid in its file's encoding: what is wrong and where. Text then holds
  // it with U+FFFD in place of the fault. Using the value is an error; skipping it is not.
  AnsiString Invalid;
  TFormPosition InvalidAt;                          // where the fault lies, with Invalid
  std::vector<AnsiString> Members;                  // a set's identifiers
  std::vector<uint8_t> Bytes;                       // binary data
  std::vector<TFormValue> Items;                    // a list's values
  std::vector<std::vector<TFormProperty>> Entries;  // a collection's items
  // The order index an item carries ("item [2]"), one for each of Entries; missing ones none.
  std::vector<std::optional<int64_t>> EntryIndexes;
  TFormLayout Layout;                               // how it stood in its file
};

// One property line of a form file: the name and the value.
struct TFormProperty {
  AnsiString Name;  // dotted where it names a sub-property: "Font.Style", "Bitmap.Data"
  TFormPosition At;  // where the name starts
  TFormValue Value;  // what stands after '='
};

// One object of a form file: its name, class, properties and the objects inside it.
struct TFormObject {
  AnsiString Kind = "object";  // "object", "inherited" or "inline"
  AnsiString Name;             // may be empty
  AnsiString ClassName;          // as written, "TForm1"
  TFormPosition At;              // where Kind stands
  TFormPosition ClassAt;         // where ClassName stands
  std::optional<int64_t> Index;  // the position index of an inherited child ("[2]")
  std::vector<TFormProperty> Properties;  // in the file's order
  std::vector<TFormObject> Children;      // the objects inside it, in the file's order
};

// Limits on what a form file may hold. Objects, lists and collection items each open a level of
// nesting; a property's value stands at its object's level.
constexpr int MaxFormNesting = 64;
// The longest string, in bytes of UTF-8 once read.
constexpr size_t MaxFormString = 1024 * 1024;
// Objects, property values, list and set members and collection items together, so that the
// tree stays within a few hundred bytes an item however little text each item takes.
constexpr size_t MaxFormItems = 1'000'000;
// Objects on their own: each becomes a component of kilobytes.
constexpr size_t MaxFormObjects = 10'000;

// Parses a whole form file (without its byte-order mark); `file` names it in errors, where
// columns count characters. A string not valid in the file's encoding (a lone surrogate, a code
// above #65535, a byte that is not UTF-8) is an error, or with `keepInvalidStrings` is kept in
// its value's Invalid, so that a reader that skips the value loses nothing else.
TFormObject ParseForm(std::string_view text, const AnsiString& file, TFormBytes bytes = TFormBytes::Utf8,
                      bool keepInvalidStrings = false);
// Parses one value in form-file spelling ("clRed", "'x'", "[fsBold]"), as a UTF-8 script gives
// it; a string that is not valid is an error at once.
TFormValue ParseFormValue(const AnsiString& text, const AnsiString& file, int line);

// Writes the tree in the layout the class library uses: two spaces a level, long strings and
// binary data over several lines. ParseForm(WriteForm(x)) gives x back.
AnsiString WriteForm(const TFormObject& root, TFormSpelling spelling = {});
// One value as it stands after "Name = " on a line of its own (no line breaks).
AnsiString WriteFormValueInline(const TFormValue& value, TFormSpelling spelling = {});
