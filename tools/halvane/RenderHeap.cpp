#include "RenderHeap.h"

#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

// A render fills a few megabytes of fresh heap within milliseconds. By default glibc grows the
// heap 128 KiB past each request, which for a render is some thirty calls into the kernel, and
// gives what is freed at the top back to the kernel at once, to be faulted in again by the next
// block; and it maps each block of 128 KiB or more (the form's surface) on its own, faulted in
// page by page and unmapped when freed. Growing by a reserve of 32 MiB instead serves the render
// from one stretch of heap, the surface included, and keeps what it frees for its next blocks.
// The reserve is address space only: no page of it is taken before it is written.
//
// The reserve is not asked to be backed with huge pages, which would take a tenth off a render
// that follows another closely (a fault per 2 MiB instead of per 4 KiB), since under a
// hypervisor that takes free memory back from its guests a huge page faulted in after a pause
// costs some 4 ms, several times what its small pages cost.
void PrepareHeapForRender() {
#if defined(__GLIBC__) && defined(M_TOP_PAD) && !defined(__SANITIZE_ADDRESS__)
  constexpr int Reserve = 32 << 20;
  mallopt(M_TOP_PAD, Reserve);
#endif
}
