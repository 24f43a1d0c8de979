#pragma once

#include <cstdint>
#include <vector>

#include <halvane/controls/Published.h>
#include <halvane/graphics/Types.h>

// The class registry (class names to their descriptions, for form loading) and the component
// palette (pages, their classes and the images shown for them). With the font cache, the only
// global state of the library.
//@{
// Makes info (which must live as long as the program) known under its class name, replacing
// a class of the same name; FindClass gives it back by name without regard to case, nullptr
// for a name not registered.
void RegisterClass(const TClassInfo& info);
const TClassInfo* FindClass(const AnsiString& className);
//@}

// Registers the classes and puts them on the palette page, in order, once each.
void RegisterComponents(const AnsiString& page, const std::vector<const TClassInfo*>& classes);
//@{
// The palette's pages in the order they were first named, and a page's classes in order
// (none for a page not named).
std::vector<AnsiString> PalettePages();
std::vector<const TClassInfo*> PaletteClasses(const AnsiString& page);
//@}

// Named resources carried by a package, such as the palette image of a class: its name in
// capitals, the bytes of a BMP file.
void RegisterResource(const AnsiString& name, std::vector<uint8_t> bytes);
// The bytes registered under name (without regard to case), nullptr for none.
const std::vector<uint8_t>* FindResource(const AnsiString& name);
