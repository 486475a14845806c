#pragma once

#include "engine/base/Math.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace fc {

/// Points on a plane, sorted into square cells row by row, so that the cells a search covers in one row are
/// one run of memory. It is refilled every step, and allocates only in Reserve.
class NeighbourGrid {
public:
    struct Entry {
        Vec2 position;
        std::uint32_t layer;
        int agent;
    };

    void Reserve(std::size_t entries);
    void Clear() { m_added.clear(); }
    void Add(const Entry& entry) { m_added.push_back(entry); }
    /// Makes what was added searchable.
    void Sort();

    /// Calls `visit` with every entry within `reach` of `centre`, and with some a little farther away.
    template <class Visit>
    void ForEachNear(Vec2 centre, float reach, Visit visit) const
    {
        const int firstColumn = Column(centre.x - reach);
        const int lastColumn = Column(centre.x + reach);
        const int lastRow = Row(centre.y + reach);
        for (int row = Row(centre.y - reach); row <= lastRow; ++row) {
            const int end = m_cellStart[row * m_columns + lastColumn + 1];
            for (int i = m_cellStart[row * m_columns + firstColumn]; i < end; ++i)
                visit(m_sorted[i]);
        }
    }

private:
    void FitCells();
    int Column(float x) const { return Line(x - m_origin.x, m_columns); }
    int Row(float y) const { return Line(y - m_origin.y, m_rows); }
    int Line(float offset, int lines) const
    {
        // In this order of arguments a position that is not a number lands in line 0.
        return static_cast<int>(
            std::min(static_cast<float>(lines - 1), std::max(0.0f, offset * m_cellsPerUnit)));
    }

    std::vector<Entry> m_added;
    std::vector<Entry> m_sorted;
    std::vector<int> m_cellStart{0, 0};
    Vec2 m_origin{0.0f};
    float m_cellsPerUnit = 1.0f;
    int m_columns = 1;
    int m_rows = 1;
};

} // namespace fc
