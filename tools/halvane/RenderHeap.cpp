#include "RenderHeap.h"

#include <array>
#include <cstdint>
#include <cstdlib>

#if defined(__GLIBC__) && defined(__linux__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

// Touched in 4 KiB pages, the heap a render of the gallery fills costs about a thousand page
// faults, as much processor time as a tenth of the render. The heap is made to grow once by a
// reserve that the render fills, and the kernel is asked to back that reserve with huge pages:
// a fault then brings in 2 MiB at once. The reserve is address space only: memory is taken as
// the heap reaches it, in huge pages where the kernel has them free, in small ones where not.
// Growing the heap by the reserve also serves large blocks (the form's surface) from it instead
// of from a mapping of their own, which would be faulted in page by page and given back when
// freed. Where the kernel offers huge pages only on request (its usual setting), nothing else
// asks; where it never offers them, the request changes nothing.
void PrepareHeapForRender() {
#if defined(__GLIBC__) && defined(__linux__) && defined(MADV_HUGEPAGE) && !defined(__SANITIZE_ADDRESS__)
  constexpr size_t Reserve = size_t{32} << 20;
  constexpr uintptr_t HugePage = uintptr_t{2} << 20;
  static bool prepared = false;
  if (prepared) return;
  prepared = true;
  auto* const before = static_cast<char*>(sbrk(0));
  if (before == reinterpret_cast<char*>(-1) || mallopt(M_TOP_PAD, static_cast<int>(Reserve)) != 1) return;
  // The heap grows when a block no longer fits in what is left at its top; blocks under the
  // size that glibc maps on their own come from the heap, so a few of them make it grow.
  constexpr size_t Probe = 64 << 10;
  std::array<void*, 4> probes{};
  for (void*& probe : probes) {
    if (static_cast<char*>(sbrk(0)) != before) break;
    probe = std::malloc(Probe);
  }
  auto* const after = static_cast<char*>(sbrk(0));
  // Only a heap that grew by the reserve in one piece is the reserve: glibc may have served the
  // probes from elsewhere (another allocator in its place, a heap that could not grow).
  if (after != reinterpret_cast<char*>(-1) && after > before && static_cast<size_t>(after - before) >= Reserve) {
    const uintptr_t start = (reinterpret_cast<uintptr_t>(before) + HugePage - 1) & ~(HugePage - 1);
    const uintptr_t end = reinterpret_cast<uintptr_t>(after);
    if (end > start) madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
  }
  for (void* probe : probes) std::free(probe);
#endif
}
