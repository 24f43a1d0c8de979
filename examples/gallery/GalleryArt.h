#pragma once

#include <memory>
#include <vector>

#include <halvane/controls/forms/FormSyntax.h>
#include <halvane/graphics/Bitmap.h>

// The pictures of the gallery form, drawn here rather than pasted: the four-cell glyphs of its
// buttons (up, disabled, down, hover) and the patterned background they stand on.
struct TGalleryArt {
  AnsiString Object;    // the object in gallery.dfm
  AnsiString Property;  // "Bitmap.Data" or "Picture.Data"
  std::unique_ptr<TBitmap> Picture;
};

std::vector<TGalleryArt> DrawGalleryArt();

// The gallery form with each picture written into its property, in the layout of the form
// writer. Throws EFormError when the form lacks an object or property the art is meant for.
AnsiString PutGalleryArt(const AnsiString& formText, const AnsiString& file);
