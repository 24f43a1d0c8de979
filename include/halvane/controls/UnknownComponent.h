#pragma once

#include <halvane/controls/Component.h>

// A non-visual component of a class this library does not have (a timer, an image list, a
// menu and its items): kept with everything the file says of it, and not drawn.
class TUnknownComponent : public TComponent {
 public:
  TUnknownComponent(TComponent* owner, const AnsiString& className);
  const char* ClassName() const override { return FClassName.c_str(); }

 private:
  AnsiString FClassName;
};
