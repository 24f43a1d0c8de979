#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <halvane/graphics/Bitmap.h>
#include <halvane/graphics/ImageCodec.h>
#include <halvane/graphics/Types.h>

// The picture classes of the standard class libraries that are read here.
enum class TPictureClass : uint8_t { Bitmap, Png, Jpeg, Gif, Icon };

// By the class name a form file gives, compared without case: TBitmap, TPngImage and
// TPortableNetworkGraphic, TJPEGImage, TGIFImage, TIcon. Nothing for any other class.
std::optional<TPictureClass> PictureClassNamed(const AnsiString& name);

// An encoded picture as it came: its class name as written, its bytes, and whether a form file
// put a byte count in front of them.
struct TPictureStream {
  AnsiString ClassName;        // as the form file spells it, "TPngImage"
  std::vector<uint8_t> Bytes;  // the class's own data, without the byte count
  bool Counted = false;        // a 32-bit little-endian byte count stood before Bytes
};

// A picture of one of the classes above. It keeps what it was read from, so that a PNG, JPEG,
// GIF or icon is written back as the same bytes; a TBitmap is written from its pixels. An icon
// holds all its images and shows the one that best fits where it is drawn.
class TPicture {
 public:
  TPicture();
  ~TPicture();
  TPicture(const TPicture&) = delete;
  TPicture& operator=(const TPicture&) = delete;

  // What is drawn: the picture's image, for an icon its largest.
  const TBitmap& Graphic() const;
  // Every image, in the order of the icon's directory; one for the other classes.
  const std::vector<std::unique_ptr<TBitmap>>& Images() const { return FImages; }
  // For an icon, the largest image that fits width x height (one with opacity before one
  // without), or else the smallest; for other classes the one image.
  const TBitmap& GraphicFor(int width, int height) const;
  //@{
  // The picture as a bitmap, which it is from then on: what it shows stays, its stream goes.
  // Read-only, it is Graphic() and changes nothing.
  TBitmap& Bitmap();
  const TBitmap& Bitmap() const { return Graphic(); }
  //@}

  // The class the picture was read as; TPictureClass::Bitmap for a new picture and after
  // Assign(bitmap) or Bitmap().
  TPictureClass Class() const { return FClass; }
  // What the picture was read from; nothing for a TBitmap, whose pixels are its content.
  const std::optional<TPictureStream>& Stream() const { return FStream; }
  // True when what is drawn has no pixel, as a new picture.
  bool Empty() const { return Graphic().Empty(); }

  // A copy of bitmap (nullptr empties); the picture becomes a TBitmap.
  void Assign(const TBitmap* bitmap);
  // A copy of other: its class, stream and every image.
  void Assign(const TPicture& other);
  // Other's class, stream and images, taken without a copy; other is left a new picture.
  void Assign(TPicture&& other);
  // Reads a stream of one of the classes above; a class not read here or a fault in the data
  // is an EImageError naming source, and leaves the picture as it was.
  void LoadFromStream(TPictureStream stream, const AnsiString& source);
  // By content: a BMP becomes a TBitmap, a PNG a TPngImage, a JPEG a TJPEGImage, a GIF a
  // TGIFImage, an icon a TIcon.
  void LoadFromFile(const AnsiString& path);

  // After every change of the picture or of its bitmap.
  std::function<void()> OnChange;

 private:
  void Adopt(TPictureClass pictureClass, std::optional<TPictureStream> stream,
             std::vector<std::unique_ptr<TBitmap>> images);

  TPictureClass FClass = TPictureClass::Bitmap;
  std::optional<TPictureStream> FStream;
  std::vector<std::unique_ptr<TBitmap>> FImages;  // never empty
};
