#pragma once

#include "engine/ui/Widget.h"

namespace fc {

/// Arranges its active children, but for the floating ones, which keep to their anchors. On an axis
/// without a size it is as large as the arrangement.
class LayoutGroup : public Widget {
public:
    enum class Align { Start, Center, End, Spread };

    using Widget::Widget;

    void Layout() override;
    void Configure(const Element& element) override;

    Vec2 gap{0};
    Insets padding;

protected:
    virtual void Arrange(const std::vector<Widget*>& members) = 0;

    /// The room inside the padding.
    Vec2 Room() const { return Size() - padding.Total(); }

    /// Places a member by the way from the top left corner of the room to its own, y down.
    void Put(Widget& member, Vec2 offset) const;
    static void GiveSize(Widget& member, int axis, float size) { member.m_givenSize[axis] = size; }
    static bool HasAutoSize(const Widget& member, int axis) { return member.m_autoSize[axis]; }

private:
    std::vector<Widget*> m_members;
};

/// A row from left to right or a column from top to bottom. A child that fills the other axis is stretched
/// across it; children that `grow` share the spare room; texts give way when a row is too full.
class Stack : public LayoutGroup {
public:
    using LayoutGroup::LayoutGroup;

    void Configure(const Element& element) override;

    /// 0 for a row, 1 for a column.
    int axis = 0;

    /// Along the axis, and across it.
    Align justify = Align::Center;
    Align align = Align::Center;

private:
    void Arrange(const std::vector<Widget*>& members) override;
    void ShareRoom(const std::vector<Widget*>& members) const;
    Vec2 Measure(const std::vector<Widget*>& members) const;
};

/// Cells of one size, row by row, each row centred.
class Grid : public LayoutGroup {
public:
    using LayoutGroup::LayoutGroup;

    void Configure(const Element& element) override;

    int columns = 1;
    Vec2 cellSize{100};

private:
    void Arrange(const std::vector<Widget*>& members) override;
};

} // namespace fc
