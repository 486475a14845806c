#pragma once

#include "engine/ui/ScrollView.h"

namespace fc {

/// A vertical list or grid of any length, of which only the cells in view exist. A cell is told its index
/// each time it is used for another entry.
class RecyclingList : public ScrollView {
public:
    /// Makes a cell under the given parent.
    using MakeCell = std::function<Widget&(Widget& parent)>;
    using ShowCell = std::function<void(Widget& cell, int index)>;

    using ScrollView::ScrollView;

    void SetCells(MakeCell make, ShowCell show);

    /// Gives the list that many entries and shows them from the top.
    void Refill(int totalCount);

    /// Shows every cell in view anew, where it is.
    void Refresh();

    int TotalCount() const { return m_totalCount; }
    std::vector<Widget*> CellsInUse() const;

    void Layout() override;
    void Configure(const Element& element) override;
    void OnBuilt() override;

private:
    static constexpr int kUnused = -1;

    struct Cell {
        Widget* widget;
        int index = kUnused;
    };

    void Recycle();
    Cell& SpareCell();
    Vec2 CellCenter(int index) const;

    MakeCell m_make;
    ShowCell m_show;
    std::vector<Cell> m_cells;
    int m_totalCount = 0;
    int m_columns = 1;
    Vec2 m_cellSize{100};
    Vec2 m_gap{0};
    Insets m_padding;
};

} // namespace fc
