/*
 * Lays entries out in a grid and gives widgets only to the rows in view. `Refill` sizes the
 * content for all entries, while `Recycle` frees the cells that left the view and hands them to
 * the indices that came in. `Layout` repeats this, so scrolling needs no call of its own.
 * `SetCells` must come before the first `Refill` with entries, since both callbacks are used
 * there.
 */
#include "engine/ui/RecyclingList.h"

#include <algorithm>

namespace fc {

void RecyclingList::Configure(const Element& element)
{
    ScrollView::Configure(element);
    m_columns = std::max(element.Get("columns", 1), 1);
    m_cellSize = element.Get<Vec2>("cell");
    m_gap = element.Get("gap", m_gap);
    m_padding = Insets::Read(element, "padding");
    // Must be the first child, because `ScrollView::OnBuilt` takes that one as the content.
    AddChild<Widget>("content").Fill();
}

void RecyclingList::OnBuilt()
{
    ScrollView::OnBuilt();
    Refill(0);
}

void RecyclingList::SetCells(MakeCell make, ShowCell show)
{
    m_make = std::move(make);
    m_show = std::move(show);
}

void RecyclingList::Refill(int totalCount)
{
    m_totalCount = totalCount;
    // Rounds up: 7 entries in 3 columns need 3 rows.
    const int rows = (totalCount + m_columns - 1) / m_columns;
    Content().sizeDelta.y =
        static_cast<float>(rows) * (m_cellSize.y + m_gap.y) - m_gap.y + m_padding.Total().y;
    SetOffset(0);
    Refresh();
}

void RecyclingList::Refresh()
{
    // With its index forgotten, an entry in view counts as new and goes through `m_show` again.
    for (Cell& cell : m_cells)
        cell.index = kUnused;
    Recycle();
}

std::vector<Widget*> RecyclingList::CellsInUse() const
{
    std::vector<Widget*> inUse;
    for (const Cell& cell : m_cells) {
        if (cell.index != kUnused)
            inUse.push_back(cell.widget);
    }
    return inUse;
}

void RecyclingList::Layout()
{
    Recycle();
    ScrollView::Layout();
}

void RecyclingList::Recycle()
{
    const auto rowAt = [this](float depth) {
        return static_cast<int>(std::floor((depth - m_padding.topRight.y) / (m_cellSize.y + m_gap.y)));
    };
    // With cells of 100, a gap of 10, two columns and no padding, a view of 300 at offset 240
    // covers rows 2 to 4, hence indices 4 up to but not including 10.
    const int first = std::max(rowAt(Offset()) * m_columns, 0);
    const int end = std::min((rowAt(Offset() + Size().y) + 1) * m_columns, m_totalCount);

    for (Cell& cell : m_cells) {
        if (cell.index < first || cell.index >= end)
            cell.index = kUnused;
    }
    for (int index = first; index < end; ++index) {
        if (std::ranges::count(m_cells, index, &Cell::index) > 0)
            continue;
        Cell& cell = SpareCell();
        cell.index = index;
        cell.widget->position = Vec3(CellCenter(index), 0);
        cell.widget->SetActive(true);
        m_show(*cell.widget, index);
    }
    // Left to the end, so that a cell which is reused at once is not switched off and on.
    for (const Cell& cell : m_cells)
        cell.widget->SetActive(cell.index != kUnused);
}

RecyclingList::Cell& RecyclingList::SpareCell()
{
    if (const auto spare = std::ranges::find(m_cells, kUnused, &Cell::index); spare != m_cells.end())
        return *spare;

    Widget& made = m_make(Content());
    made.anchorMin = made.anchorMax = {0.5f, 1};
    made.pivot = Vec2(0.5f);
    made.SetSize(m_cellSize);
    return m_cells.emplace_back(Cell{&made});
}

// From the middle of the content's top edge.
Vec2 RecyclingList::CellCenter(int index) const
{
    // Centres the columns on 0: of three, index 3 gets column -1 in row 1.
    const Vec2 place = Vec2(index % m_columns, index / m_columns) - Vec2(m_columns - 1, 0) / 2.0f;
    const Vec2 way = place * (m_cellSize + m_gap);
    return {way.x, -way.y - m_cellSize.y / 2 - m_padding.topRight.y};
}

} // namespace fc
