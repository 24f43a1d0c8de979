#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include <halvane/graphics/Types.h>

class TControl;

// Finds the children of a container that lie in an area without looking at every child: a
// grid over the children's bounds, each cell listing the children that reach into it. Paints
// ask for the children under a small area once per control, so on a container with many
// children a scan of all of them would make painting the form cost the square of their number.
// The container rebuilds the grid on the first query after any child came, went or moved.
class TChildIndex {
 public:
  // Marks the grid out of date, for the container to Build again before the next query.
  void Invalidate() { FValid = false; }
  // True from a Build until the next Invalidate.
  bool Valid() const { return FValid; }
  // children in paint order.
  void Build(const std::vector<TControl*>& children);

  // The paint ranks (positions in the order given to Build) of the children whose bounds
  // overlap area, rising; only ranks above `above`.
  void Query(const TRect& area, int above, std::vector<int>& ranks) const;
  // The child of a rank Query gave.
  TControl* At(int rank) const { return FOrder[static_cast<size_t>(rank)]; }
  // The rank of a child, -1 for one not indexed.
  int RankOf(const TControl* child) const;

 private:
  bool FValid = false;
  std::vector<TControl*> FOrder;
  std::vector<TRect> FBounds;
  // Children in sorted address order with their rank, for RankOf.
  std::vector<std::pair<const TControl*, int>> FRanks;
  TRect FArea;
  int FColumns = 0;
  int FRows = 0;
  int64_t FCellWidth = 1;
  int64_t FCellHeight = 1;
  // Cell c lists FEntries[FCellStart[c] .. FCellStart[c + 1]).
  std::vector<int> FCellStart;
  std::vector<int> FEntries;
  // Children spanning so many cells that listing them in each would cost more than testing them
  // on every query.
  std::vector<int> FWide;
};
