#pragma once

// The package entry: registers THalvane and puts it on the palette page "Tavro", with its
// palette image (the resource "THALVANE", a 24 x 24 BMP of 16 colours).
void Register();
