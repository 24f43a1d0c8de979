/*
 * Finds the children that overlap a rectangle by laying a uniform grid over the area they cover.
 * Build snapshots the children's bounds and files each non-empty child's rank, its position in the
 * given order, under the cells it touches, or in a separate list if it could touch too many. Query
 * and RankOf answer from that snapshot alone, so after a child is added, removed or moved Build
 * must run again first.
 */
#include <halvane/controls/ChildIndex.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

#include <halvane/controls/Control.h>

namespace {

constexpr int MaxCellsPerChild = 16;

// Right and bottom edges are exclusive: rectangles that only touch do not overlap, and an empty
// one overlaps nothing.
bool Overlap(const TRect& a, const TRect& b) {
  return std::max(a.Left, b.Left) < std::min(a.Right, b.Right) && std::max(a.Top, b.Top) < std::min(a.Bottom, b.Bottom);
}

// Compares the child alone, so RankOf can search without knowing the rank. std::less orders
// unrelated pointers reliably, which a plain < does not promise.
bool ByChild(const std::pair<const TControl*, int>& a, const std::pair<const TControl*, int>& b) {
  return std::less<const TControl*>()(a.first, b.first);
}

int CellOf(int64_t offset, int64_t cellSize, int cells) {
  return static_cast<int>(std::clamp<int64_t>(offset / cellSize, 0, cells - 1));
}

}  // namespace

void TChildIndex::Build(const std::vector<TControl*>& children) {
  FOrder = children;
  FBounds.clear();
  FRanks.clear();
  FWide.clear();
  FArea = {};
  for (size_t rank = 0; rank < FOrder.size(); ++rank) {
    FBounds.push_back(FOrder[rank]->BoundsRect());
    FRanks.emplace_back(FOrder[rank], static_cast<int>(rank));
    FArea = UnionRect(FArea, FBounds.back());
  }
  std::sort(FRanks.begin(), FRanks.end(), ByChild);
  // About one cell per child, the cells of the shape of the area the children cover; a long
  // thin area gets one row or column of them.
  const int64_t count = std::max<int64_t>(static_cast<int64_t>(FOrder.size()), 1);
  const int64_t width = std::max<int64_t>(int64_t{FArea.Right} - FArea.Left, 1);
  const int64_t height = std::max<int64_t>(int64_t{FArea.Bottom} - FArea.Top, 1);
  // The side of a square cell if the cells shared the area evenly: 4 children over 400 by 100 give
  // 100, hence 4 columns and 1 row.
  const double side = std::sqrt(static_cast<double>(width) * static_cast<double>(height) / static_cast<double>(count));
  const auto cellsAlong = [side, count](int64_t extent) {
    return std::clamp<int64_t>(std::llround(static_cast<double>(extent) / side), 1, std::min<int64_t>(count, extent));
  };
  FColumns = static_cast<int>(cellsAlong(width));
  FRows = static_cast<int>(cellsAlong(height));
  FCellWidth = (width + FColumns - 1) / FColumns;
  FCellHeight = (height + FRows - 1) / FRows;
  // Rounding the cell size up can leave fewer cells needed than planned: a width of 10 in 6
  // columns gives cells 2 wide, and 5 of them suffice.
  FColumns = static_cast<int>((width + FCellWidth - 1) / FCellWidth);
  FRows = static_cast<int>((height + FCellHeight - 1) / FCellHeight);
  // One slot more than there are cells, so that the entries of a cell end where those of the next
  // begin, even for the last.
  FCellStart.assign(static_cast<size_t>(FColumns) * FRows + 1, 0);

  // Two passes over the children: the count of each cell, then the entries in place.
  const auto forEachCell = [this](int rank, auto&& visit) {
    const TRect& b = FBounds[static_cast<size_t>(rank)];
    const int left = CellOf(int64_t{b.Left} - FArea.Left, FCellWidth, FColumns);
    // The right edge is exclusive; without the -1 a child ending on a cell border would also be
    // filed in the next cell.
    const int right = CellOf(int64_t{b.Right} - 1 - FArea.Left, FCellWidth, FColumns);
    const int top = CellOf(int64_t{b.Top} - FArea.Top, FCellHeight, FRows);
    const int bottom = CellOf(int64_t{b.Bottom} - 1 - FArea.Top, FCellHeight, FRows);
    for (int row = top; row <= bottom; ++row)
      for (int column = left; column <= right; ++column) visit(static_cast<size_t>(row) * FColumns + column);
  };
  const auto spansFew = [this](int rank) {
    const TRect& b = FBounds[static_cast<size_t>(rank)];
    // An upper bound, the extra 1 allowing for a child that straddles a border. With cells of 10
    // by 10, a child of 25 by 25 counts 4 times 4 and is still filed; one of 31 by 25 counts 5
    // times 4 and goes to FWide.
    const int64_t columns = (int64_t{b.Right} - b.Left + FCellWidth - 1) / FCellWidth + 1;
    const int64_t rows = (int64_t{b.Bottom} - b.Top + FCellHeight - 1) / FCellHeight + 1;
    return columns * rows <= MaxCellsPerChild;
  };
  std::vector<char> few(FOrder.size());
  for (int rank = 0; rank < static_cast<int>(FOrder.size()); ++rank) {
    if (FBounds[static_cast<size_t>(rank)].IsEmpty()) continue;
    few[static_cast<size_t>(rank)] = spansFew(rank);
    if (!few[static_cast<size_t>(rank)]) {
      FWide.push_back(rank);
      continue;
    }
    forEachCell(rank, [this](size_t cell) { ++FCellStart[cell + 1]; });
  }
  // Turns counts into starts: cells holding 2, 0 and 3 entries give 0, 2, 2, 5.
  for (size_t cell = 1; cell < FCellStart.size(); ++cell) FCellStart[cell] += FCellStart[cell - 1];
  FEntries.assign(static_cast<size_t>(FCellStart.back()), 0);
  std::vector<int> filled(FCellStart.begin(), FCellStart.end() - 1);
  for (int rank = 0; rank < static_cast<int>(FOrder.size()); ++rank)
    if (few[static_cast<size_t>(rank)])
      forEachCell(rank, [&](size_t cell) { FEntries[static_cast<size_t>(filled[cell]++)] = rank; });
  FValid = true;
}

// Gives the ranks greater than `above` in ascending order without duplicates; -1 admits all of
// them.
void TChildIndex::Query(const TRect& area, int above, std::vector<int>& ranks) const {
  ranks.clear();
  for (int rank : FWide)
    if (rank > above && Overlap(FBounds[static_cast<size_t>(rank)], area)) ranks.push_back(rank);
  const TRect reach = IntersectRect(area, FArea);
  if (!reach.IsEmpty()) {
    const int left = CellOf(int64_t{reach.Left} - FArea.Left, FCellWidth, FColumns);
    const int right = CellOf(int64_t{reach.Right} - 1 - FArea.Left, FCellWidth, FColumns);
    const int top = CellOf(int64_t{reach.Top} - FArea.Top, FCellHeight, FRows);
    const int bottom = CellOf(int64_t{reach.Bottom} - 1 - FArea.Top, FCellHeight, FRows);
    // An area over every cell, or over at least as many cells as there are children (a whole
    // form's first paint), finds them quicker one after the other, in order already: no cell
    // is read and nothing found twice needs sorting out. A child of no size overlaps nothing
    // either way.
    const int64_t cells = int64_t{right - left + 1} * (bottom - top + 1);
    if (cells >= int64_t{FColumns} * FRows || cells >= static_cast<int64_t>(FOrder.size())) {
      // Drops the wide children found above, which the full pass finds again.
      ranks.clear();
      for (int rank = above + 1; rank < static_cast<int>(FOrder.size()); ++rank)
        if (Overlap(FBounds[static_cast<size_t>(rank)], area)) ranks.push_back(rank);
      return;
    }
    for (int row = top; row <= bottom; ++row)
      for (int column = left; column <= right; ++column) {
        const size_t cell = static_cast<size_t>(row) * FColumns + column;
        for (int i = FCellStart[cell]; i < FCellStart[cell + 1]; ++i) {
          const int rank = FEntries[static_cast<size_t>(i)];
          if (rank > above && Overlap(FBounds[static_cast<size_t>(rank)], area)) ranks.push_back(rank);
        }
      }
  }
  // A child in several cells was found in each.
  std::sort(ranks.begin(), ranks.end());
  ranks.erase(std::unique(ranks.begin(), ranks.end()), ranks.end());
}

int TChildIndex::RankOf(const TControl* child) const {
  // The -1 is only a filler, as ByChild ignores ranks.
  const auto found = std::lower_bound(FRanks.begin(), FRanks.end(), std::pair<const TControl*, int>{child, -1}, ByChild);
  return found != FRanks.end() && found->first == child ? found->second : -1;
}
