#pragma once

#include <halvane/controls/Component.h>

// A non-visual component of a class this library does not have (a timer, an image list, a
// menu and its items): kept with everything the file says of it, and not drawn.
class TUnknownComponent : public TComponent {
 public:
  // A placeholder for className, owned (and freed) by owner when that is not nullptr.
  TUnknownComponent(TComponent* owner, const AnsiString& className);
  // The class name the form file gave.
  const char* ClassName() const override { return FClassName.c_str(); }

 private:
  AnsiString FClassName;
};
