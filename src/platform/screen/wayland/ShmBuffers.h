#pragma once

#include <wayland-client.h>

#include <cstddef>

#include <halvane/graphics/Bitmap.h>
#include <halvane/graphics/Types.h>

// The two shared-memory buffers of one window. The compositor reads a committed buffer until it
// releases it, so a paint goes into a buffer it does not hold; each buffer remembers the area
// changed since it was last written, and catches up on exactly that when it is written next.
class TShmBuffers {
 public:
  explicit TShmBuffers(wl_shm* shm) : FShm(shm) {}
  ~TShmBuffers();
  TShmBuffers(const TShmBuffers&) = delete;
  TShmBuffers& operator=(const TShmBuffers&) = delete;

  // An area of the surface changed; neither buffer shows it yet.
  void Changed(const TRect& area);
  // A buffer the compositor does not hold, brought up to date with the surface (and made anew
  // when the surface changed size), or nullptr when the compositor holds both. The caller
  // commits it: from then on it counts as held until released. Its size is a multiple of the
  // scale, as the compositor requires: a surface that is not gets its last column and row
  // repeated up to it, and damage, the area that changed, grows to cover those.
  wl_buffer* Fill(const TBitmap& surface, int scale, TRect& damage);
  int Held() const;

 private:
  struct TBuffer {
    TShmBuffers* Owner = nullptr;
    wl_buffer* Buffer = nullptr;
    void* Data = nullptr;
    size_t Size = 0;
    int Width = 0;
    int Height = 0;
    bool Held = false;
    TRect Missing;
  };
  static void Released(void* data, wl_buffer* buffer);
  static const wl_buffer_listener Listener;
  bool Create(TBuffer& buffer, int width, int height);
  static void Destroy(TBuffer& buffer);

  wl_shm* FShm;
  TBuffer FBuffers[2];
};
