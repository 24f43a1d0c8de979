/*
 * Copies a window's picture into shared memory that the compositor reads. Changed adds an area to
 * what both buffers lack; Fill then picks one that is not held, remakes it if its size differs,
 * copies just the area it lacks and marks it held until Released clears the mark. A change has to
 * be reported before Fill, or the picture goes out without it.
 */
#include "platform/screen/wayland/ShmBuffers.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

const wl_buffer_listener TShmBuffers::Listener = {&TShmBuffers::Released};

TShmBuffers::~TShmBuffers() {
  for (TBuffer& buffer : FBuffers) Destroy(buffer);
}

void TShmBuffers::Released(void* data, wl_buffer*) { static_cast<TBuffer*>(data)->Held = false; }

void TShmBuffers::Changed(const TRect& area) {
  for (TBuffer& buffer : FBuffers) buffer.Missing = UnionRect(buffer.Missing, area);
}

int TShmBuffers::Held() const { return (FBuffers[0].Held ? 1 : 0) + (FBuffers[1].Held ? 1 : 0); }

void TShmBuffers::Destroy(TBuffer& buffer) {
  if (buffer.Buffer) wl_buffer_destroy(buffer.Buffer);
  if (buffer.Data) munmap(buffer.Data, buffer.Size);
  buffer = TBuffer{};
}

// The old buffer goes first, so after a failure this one is empty and the next Fill that picks it
// tries again.
bool TShmBuffers::Create(TBuffer& buffer, int width, int height) {
  Destroy(buffer);
  const size_t stride = static_cast<size_t>(width) * sizeof(TPixel);
  const size_t size = stride * static_cast<size_t>(height);
  const int fd = memfd_create("halvane-window", MFD_CLOEXEC);
  if (fd < 0) return false;
  void* data = MAP_FAILED;
  if (ftruncate(fd, static_cast<off_t>(size)) == 0) data = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  if (data == MAP_FAILED) {
    close(fd);
    return false;
  }
  wl_shm_pool* pool = wl_shm_create_pool(FShm, fd, static_cast<int32_t>(size));
  buffer.Buffer = wl_shm_pool_create_buffer(pool, 0, width, height, static_cast<int32_t>(stride), WL_SHM_FORMAT_XRGB8888);
  // The wl_buffer keeps the pool's memory in use and the mapping outlives the descriptor, so both
  // handles can go now.
  wl_shm_pool_destroy(pool);
  close(fd);
  buffer.Owner = this;
  buffer.Data = data;
  buffer.Size = size;
  buffer.Width = width;
  buffer.Height = height;
  buffer.Missing = Rect(0, 0, width, height);
  // The listener keeps this address, which stays valid because the buffers sit inside an object
  // that cannot be copied.
  wl_buffer_add_listener(buffer.Buffer, &Listener, &buffer);
  return true;
}

wl_buffer* TShmBuffers::Fill(const TBitmap& surface, int scale, TRect& damage) {
  const int width = surface.Width();
  const int height = surface.Height();
  if (width <= 0 || height <= 0 || scale < 1) return nullptr;
  // Rounds up to a multiple of the scale: at scale 2 a width of 101 gives 102, and 100 stays 100.
  const int64_t bufferWidth = (static_cast<int64_t>(width) + scale - 1) / scale * scale;
  const int64_t bufferHeight = (static_cast<int64_t>(height) + scale - 1) / scale * scale;
  // The wire carries sizes and strides as 32-bit numbers.
  if (bufferWidth * static_cast<int64_t>(sizeof(TPixel)) * bufferHeight > INT32_MAX) return nullptr;
  const int columns = static_cast<int>(bufferWidth);
  const int rows = static_cast<int>(bufferHeight);
  // Takes the first buffer not held, unless the second is free too and already has the right size,
  // which saves making a new one.
  TBuffer* free = nullptr;
  for (TBuffer& buffer : FBuffers)
    if (!buffer.Held && (!free || (buffer.Buffer && buffer.Width == columns && buffer.Height == rows))) free = &buffer;
  if (!free) return nullptr;
  if ((!free->Buffer || free->Width != columns || free->Height != rows) && !Create(*free, columns, rows)) return nullptr;
  // Both buffers and the surface share the XRGB layout of host order, so rows copy unchanged.
  TRect area = IntersectRect(free->Missing, Rect(0, 0, width, height));
  auto* pixels = static_cast<TPixel*>(free->Data);
  auto row = [&](int y) { return pixels + static_cast<size_t>(y) * static_cast<size_t>(columns); };
  const size_t bytes = static_cast<size_t>(area.Width()) * sizeof(TPixel);
  for (int y = area.Top; y < area.Bottom; ++y) {
    std::memcpy(row(y) + area.Left, surface.ScanLine(y) + area.Left, bytes);
    if (area.Right == width) std::fill(row(y) + width, row(y) + columns, surface.ScanLine(y)[width - 1]);
  }
  if (area.Right == width) area.Right = columns;
  // Runs after the columns are padded and area.Right is widened, so the repeated rows fill the
  // corner as well.
  if (area.Bottom == height) {
    for (int y = height; y < rows; ++y) std::memcpy(row(y) + area.Left, row(height - 1) + area.Left,
                                                 static_cast<size_t>(area.Width()) * sizeof(TPixel));
    area.Bottom = rows;
  }
  if (damage.Right == width) damage.Right = columns;
  if (damage.Bottom == height) damage.Bottom = rows;
  free->Missing = {};
  // Set before the caller commits: without a commit no release would come to clear it.
  free->Held = true;
  return free->Buffer;
}
