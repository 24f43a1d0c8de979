/*
 * Registers the control's class on a palette page, then its palette image.
 */
#include "package/Register.h"

#include "core/HalvaneProperties.h"
#include "package/PaletteImage.h"
#include "platform/controls/Registry.h"

void Register() {
  RegisterComponents("Tavro", {&HalvaneClassInfo()});
  RegisterResource("THALVANE", ThalvanePaletteImage());
}
