/*
 * Orders points by grid cell for range searches. Entries are gathered first; sorting then fits the
 * grid to their bounds and copies them into cell order. Searches see only what the last sort
 * produced, with the grid it chose.
 */
#include "engine/crowd/NeighbourGrid.h"

#include <cmath>
#include <limits>
#include <numeric>

namespace fc {
namespace {

constexpr float kSmallestCell = 0.75f;
/// Cells grow when the crowd spreads out, so that clearing them never costs more than filling them.
constexpr std::size_t kCellsPerEntry = 4;

std::size_t CellBudget(std::size_t entries)
{
    return kCellsPerEntry * (entries + 1);
}

} // namespace

// The extra start closes the last cell, since a cell ends where the next begins.
void NeighbourGrid::Reserve(std::size_t entries)
{
    m_added.reserve(entries);
    m_sorted.reserve(entries);
    m_cellStart.reserve(CellBudget(entries) + 1);
}

void NeighbourGrid::Sort()
{
    FitCells();
    const auto cellOf = [this](const Entry& entry) {
        return Row(entry.position.y) * m_columns + Column(entry.position.x);
    };

    // A counting sort: the running total is each cell's end, and filling backwards leaves its start.
    m_cellStart.assign(m_columns * m_rows + 1, 0);
    for (const Entry& entry : m_added)
        ++m_cellStart[cellOf(entry)];
    // Counts 2, 0, 1, 0 add up to 2, 2, 3, 3 and end as starts 0, 2, 2, 3.
    std::partial_sum(m_cellStart.begin(), m_cellStart.end(), m_cellStart.begin());
    m_sorted.resize(m_added.size());
    for (const Entry& entry : m_added)
        m_sorted[--m_cellStart[cellOf(entry)]] = entry;
}

void NeighbourGrid::FitCells()
{
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high(std::numeric_limits<float>::lowest());
    for (const Entry& entry : m_added) {
        low = glm::min(low, entry.position);
        high = glm::max(high, entry.position);
    }

    const Vec2 size = high - low;
    m_origin = low;
    m_columns = m_rows = 1;
    // Without entries the bounds stay inverted and their difference overflows to minus infinity,
    // which leaves a single cell.
    if (!std::isfinite(size.x) || !std::isfinite(size.y))
        return;

    const auto cellsAcross = [size](float cell) { return glm::floor(size / cell) + 1.0f; };
    const auto budget = static_cast<float>(CellBudget(m_added.size()));
    float cell = kSmallestCell;
    // Ten entries over 6 by 6 units may use 44 cells: 81 at 0.75 and 49 at 0.9375 are too many, 36
    // at about 1.17 fit.
    while (cellsAcross(cell).x * cellsAcross(cell).y > budget)
        cell *= 1.25f;
    m_cellsPerUnit = 1.0f / cell;
    m_columns = static_cast<int>(cellsAcross(cell).x);
    m_rows = static_cast<int>(cellsAcross(cell).y);
}

} // namespace fc
