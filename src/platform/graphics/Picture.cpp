/*
 * Holds a picture as a list of decoded bitmaps, its class and, for classes other than Bitmap, the
 * undecoded stream. LoadFromFile picks a class from the bytes and passes them to LoadFromStream,
 * which decodes them. New content goes in through Adopt, which replaces class, stream and images
 * together and gives notice; only a bitmap assigned to a single-bitmap picture is copied in place.
 * The getters read the first image unchecked, so the list must not be empty.
 */
#include <halvane/graphics/Picture.h>

#include <utility>

namespace {

// The byte count goes with the name, not the class: of the two Png names only
// TPortableNetworkGraphic has one.
struct TClassName {
  TPictureClass Class;
  const char* Name;
  bool Counted;  // whether the class's first writer puts a byte count in front of its data
};

// The first name of each class is the one a picture read from a file takes.
constexpr TClassName ClassNames[] = {
    {TPictureClass::Bitmap, "TBitmap", true}, {TPictureClass::Png, "TPngImage", false},
    {TPictureClass::Png, "TPortableNetworkGraphic", true}, {TPictureClass::Jpeg, "TJPEGImage", true},
    {TPictureClass::Gif, "TGIFImage", false}, {TPictureClass::Icon, "TIcon", false},
};

// Returns a list because an icon file can hold several images; the other classes give a list of
// one.
std::vector<TRawImage> DecodeAs(TPictureClass pictureClass, const std::vector<uint8_t>& bytes,
                                const AnsiString& source) {
  switch (pictureClass) {
    case TPictureClass::Bitmap: break;
    case TPictureClass::Png: return {ImageCodec::DecodePng(bytes, source)};
    case TPictureClass::Jpeg: return {ImageCodec::DecodeJpeg(bytes, source)};
    case TPictureClass::Gif: return {ImageCodec::DecodeGif(bytes, source)};
    case TPictureClass::Icon: return ImageCodec::DecodeIco(bytes, source);
  }
  // A TBitmap's data is a BMP, or a PNG as some writers leave it.
  return {ImageCodec::Decode(bytes, source)};
}

// Keeps the order of the images, which decides between equal sizes in Graphic. The Adopt called
// here is the bitmap's own, not the picture's.
std::vector<std::unique_ptr<TBitmap>> ToBitmaps(std::vector<TRawImage> images, const AnsiString& source) {
  std::vector<std::unique_ptr<TBitmap>> bitmaps;
  for (TRawImage& image : images) {
    bitmaps.push_back(std::make_unique<TBitmap>());
    bitmaps.back()->Adopt(std::move(image), source);
  }
  return bitmaps;
}

// Widened before multiplying: 65536 by 65536 is 2^32, too much for an int.
int64_t Area(const TBitmap& bitmap) { return int64_t{bitmap.Width()} * bitmap.Height(); }

}  // namespace

std::optional<TPictureClass> PictureClassNamed(const AnsiString& name) {
  for (const TClassName& entry : ClassNames)
    if (SameText(name, entry.Name)) return entry.Class;
  return std::nullopt;
}

TPicture::TPicture() {
  std::vector<std::unique_ptr<TBitmap>> images;
  images.push_back(std::make_unique<TBitmap>());
  Adopt(TPictureClass::Bitmap, std::nullopt, std::move(images));
}

TPicture::~TPicture() = default;

const TBitmap& TPicture::Graphic() const {
  const TBitmap* largest = FImages.front().get();
  for (const auto& image : FImages)
    if (Area(*image) > Area(*largest)) largest = image.get();
  return *largest;
}

// Picks the largest image that fits in both directions, or the smallest of all if none fits. With
// 16, 32 and 48 pixel squares, a request for 40 by 40 gives the 32 and one for 8 by 8 gives the
// 16. At equal area an image with alpha replaces one without.
const TBitmap& TPicture::GraphicFor(int width, int height) const {
  const TBitmap* best = nullptr;
  const TBitmap* smallest = FImages.front().get();
  for (const auto& image : FImages) {
    // Must come before the size test below, so that images too large to fit count as well.
    if (Area(*image) < Area(*smallest)) smallest = image.get();
    if (image->Width() > width || image->Height() > height) continue;
    if (!best || Area(*image) > Area(*best) || (Area(*image) == Area(*best) && image->HasAlpha() && !best->HasAlpha()))
      best = image.get();
  }
  return best ? *best : *smallest;
}

TBitmap& TPicture::Bitmap() {
  if (FClass != TPictureClass::Bitmap) {
    std::vector<std::unique_ptr<TBitmap>> images;
    images.push_back(std::make_unique<TBitmap>());
    // Copied before Adopt, which destroys the image Graphic refers to. The other sizes and the
    // stream are lost.
    images.back()->Assign(&Graphic());
    Adopt(TPictureClass::Bitmap, std::nullopt, std::move(images));
  }
  return *FImages.front();
}

void TPicture::Assign(const TBitmap* bitmap) {
  if (FClass == TPictureClass::Bitmap && FImages.size() == 1) {
    // In place: the bitmap's own change notice reaches the picture's owner.
    FImages.front()->Assign(bitmap);
    return;
  }
  std::vector<std::unique_ptr<TBitmap>> images;
  images.push_back(std::make_unique<TBitmap>());
  // The argument may be one of this picture's own images, so it is copied while they still exist.
  images.back()->Assign(bitmap);
  Adopt(TPictureClass::Bitmap, std::nullopt, std::move(images));
}

void TPicture::Assign(const TPicture& other) {
  if (&other == this) return;
  std::vector<std::unique_ptr<TBitmap>> images;
  for (const auto& image : other.FImages) {
    images.push_back(std::make_unique<TBitmap>());
    images.back()->Assign(image.get());
  }
  Adopt(other.FClass, other.FStream, std::move(images));
}

void TPicture::Assign(TPicture&& other) {
  if (&other == this) return;
  std::vector<std::unique_ptr<TBitmap>> images = std::move(other.FImages);
  std::optional<TPictureStream> stream = std::move(other.FStream);
  const TPictureClass pictureClass = other.FClass;
  std::vector<std::unique_ptr<TBitmap>> empty;
  empty.push_back(std::make_unique<TBitmap>());
  // Leaves the other picture with one blank bitmap, so its getters stay usable, and fires its
  // OnChange.
  other.Adopt(TPictureClass::Bitmap, std::nullopt, std::move(empty));
  // The moved bitmaps still notify the other picture until Adopt points them at this one.
  Adopt(pictureClass, std::move(stream), std::move(images));
}

void TPicture::LoadFromStream(TPictureStream stream, const AnsiString& source) {
  const std::optional<TPictureClass> pictureClass = PictureClassNamed(stream.ClassName);
  if (!pictureClass) throw EImageError(source + ": a " + stream.ClassName + " picture cannot be read here");
  // Decoding comes before any member changes, so an exception leaves the old picture in place.
  std::vector<std::unique_ptr<TBitmap>> images = ToBitmaps(DecodeAs(*pictureClass, stream.Bytes, source), source);
  // A Bitmap keeps no stream: its pixels can be edited through Bitmap(), and kept bytes would no
  // longer match them.
  if (*pictureClass == TPictureClass::Bitmap)
    Adopt(*pictureClass, std::nullopt, std::move(images));
  else
    Adopt(*pictureClass, std::move(stream), std::move(images));
}

void TPicture::LoadFromFile(const AnsiString& path) {
  std::vector<uint8_t> bytes = ImageCodec::ReadFile(path);
  TPictureClass pictureClass = TPictureClass::Bitmap;
  switch (ImageCodec::DetectFormat(bytes)) {
    case ImageCodec::TImageFormat::Png: pictureClass = TPictureClass::Png; break;
    case ImageCodec::TImageFormat::Jpeg: pictureClass = TPictureClass::Jpeg; break;
    case ImageCodec::TImageFormat::Gif: pictureClass = TPictureClass::Gif; break;
    case ImageCodec::TImageFormat::Ico: pictureClass = TPictureClass::Icon; break;
    case ImageCodec::TImageFormat::Bmp:
    case ImageCodec::TImageFormat::Unknown: break;
  }
  // The first matching row supplies both name and count flag, so a PNG file becomes an uncounted
  // TPngImage. Each class chosen above has a row, so the loop returns.
  for (const TClassName& entry : ClassNames)
    if (entry.Class == pictureClass) return LoadFromStream({entry.Name, std::move(bytes), entry.Counted}, path);
}

void TPicture::Adopt(TPictureClass pictureClass, std::optional<TPictureStream> stream,
                     std::vector<std::unique_ptr<TBitmap>> images) {
  FClass = pictureClass;
  FStream = std::move(stream);
  // Destroys the old bitmaps; references handed out earlier end here.
  FImages = std::move(images);
  for (const auto& image : FImages)
    image->OnChange = [this] {
      // Looked up at each change, so an owner may set OnChange later. The capture of this ties the
      // bitmaps to this picture's address.
      if (OnChange) OnChange();
    };
  // Comes last, so that a handler sees the new class, stream and images together.
  if (OnChange) OnChange();
}
