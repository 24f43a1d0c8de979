#pragma once

#include <halvane/controls/Published.h>

// The published properties of the layer's own classes. A class's table holds only what it
// publishes itself; TClassInfo::AllProperties joins it to its ancestors'.
//
//@{
// TControl publishes position and size, Hint and Tag, so that every control carries them.
// TGraphicControl and TWinControl publish nothing more and cannot be created from a form file.
// TPanel, TImage and TForm publish the rest in their own order, redeclaring Hint and Tag there.
const TClassInfo& ControlClassInfo();
const TClassInfo& GraphicControlClassInfo();
const TClassInfo& WinControlClassInfo();
const TClassInfo& PanelClassInfo();
const TClassInfo& ImageClassInfo();
const TClassInfo& FormClassInfo();
//@}
//@{
// The standard controls that real forms are made of.
const TClassInfo& LabelClassInfo();
const TClassInfo& ShapeClassInfo();
const TClassInfo& BevelClassInfo();
const TClassInfo& GroupBoxClassInfo();
const TClassInfo& ScrollBoxClassInfo();
const TClassInfo& FrameClassInfo();
const TClassInfo& TabSheetClassInfo();
const TClassInfo& PageControlClassInfo();
//@}
// A context menu: no properties of its own; controls refer to it through PopupMenu.
const TClassInfo& PopupMenuClassInfo();
//@{
// The placeholders for classes a form file names that the library does not have: a control
// applies its bounds, Align, Visible, Hint and Tag and keeps the rest; a non-visual component
// keeps everything. Neither is registered: the reader makes them for the unknown names.
const TClassInfo& UnknownControlClassInfo();
const TClassInfo& UnknownComponentClassInfo();
//@}

// The entries of TControl's properties that descendants publish (Align, Caption, Font, OnClick
// and the rest), with the base's accessors and stream rules, for a class table that redeclares
// them in its own order. nullptr for a name TControl does not have.
const TPropInfo* ControlProperty(const AnsiString& name);

// Puts TForm, TPopupMenu and the standard controls (TPanel, TImage, TLabel, TShape, TBevel,
// TGroupBox, TScrollBox, TFrame, TPageControl, TTabSheet) in the class registry, each
// described (its property tables built) when it is first looked up. Calling it again changes
// nothing.
void RegisterStandardClasses();

//@{
// Form-file names of the values that are integers underneath: cursors ("crHandPoint") and font
// character sets ("DEFAULT_CHARSET"). Unknown names and values give nothing.
std::optional<int64_t> IdentToCursor(const AnsiString& name);
std::optional<AnsiString> CursorToIdent(int64_t cursor);
std::optional<int64_t> IdentToCharset(const AnsiString& name);
std::optional<AnsiString> CharsetToIdent(int64_t charset);
//@}
