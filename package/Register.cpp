/*
 * Passes the registry the control's class info first, then its palette image bytes.
 */
#include <halvane/package/Register.h>

#include "core/HalvaneProperties.h"
#include "package/PaletteImage.h"
#include <halvane/controls/Registry.h>

void Register() {
  RegisterComponents("Tavro", {&HalvaneClassInfo()});
  RegisterResource("THALVANE", ThalvanePaletteImage());
}
