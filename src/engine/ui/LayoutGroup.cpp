/*
 * Places children in rows, columns or grids. Layout gathers the members and hands them to Arrange,
 * which gives sizes, lays the members out, fits the group around them and then puts each in place.
 * The order matters: Put reads a member's final size, and the group's room is known only after
 * FitTo.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/ui/Text.h"

namespace fc {
namespace {

float ShareBefore(LayoutGroup::Align align)
{
    return align == LayoutGroup::Align::End ? 1.0f : align == LayoutGroup::Align::Center ? 0.5f : 0.0f;
}

bool Fills(const Widget& widget, int axis)
{
    // Anchors that differ on an axis stretch the widget along it.
    return widget.anchorMin[axis] != widget.anchorMax[axis];
}

} // namespace

void LayoutGroup::Configure(const Element& element)
{
    Widget::Configure(element);
    gap = element.Get("gap", gap);
    padding = Insets::Read(element, "padding");
}

void LayoutGroup::Layout()
{
    m_members.clear();
    for (Widget* child : ChildWidgets()) {
        if (child->IsActive() && !child->floating) {
            // A negative value means that no size is given, which clears what the last pass handed
            // out.
            child->m_givenSize = Vec2(-1);
            m_members.push_back(child);
        }
    }
    Arrange(m_members);

    // Floating children follow the group's own size, which Arrange may have changed, so they come
    // last.
    for (Widget* child : ChildWidgets()) {
        if (child->IsActive() && child->floating)
            child->Layout();
    }
}

void LayoutGroup::Put(Widget& member, Vec2 offset) const
{
    const Rect rect = LocalRect();
    const Vec2 corner{rect.min.x + padding.bottomLeft.x + offset.x,
                      rect.max.y - padding.topRight.y - offset.y};
    // Goes from the member's top left corner to its pivot, with y up: a size of (100, 40) and a
    // central pivot add (50, -20).
    member.m_givenOrigin = corner + (member.pivot - Vec2(0, 1)) * member.Size();
}

void Stack::Configure(const Element& element)
{
    LayoutGroup::Configure(element);
    axis = element.tag == "Column" ? 1 : 0;
    justify = element.Get("justify", justify);
    align = element.Get("align", align);
}

void Stack::Arrange(const std::vector<Widget*>& members)
{
    const int across = 1 - axis;
    for (Widget* member : members) {
        if (Fills(*member, across))
            GiveSize(*member, across, std::max(Room()[across] + member->sizeDelta[across], 0.0f));
        // A growing member starts at 0, so Measure counts nothing for it and ShareRoom gives it
        // its size from the spare room.
        if (member->grow > 0)
            GiveSize(*member, axis, 0);
        else
            member->Layout();
    }
    ShareRoom(members);

    const Vec2 content = Measure(members);
    FitTo(content + padding.Total());

    const Vec2 room = Room();
    const float spare = room[axis] - content[axis];
    const bool spreads = justify == Align::Spread && members.size() > 1;
    // Three members of 50 with a gap of 10 in a room of 300 leave 130 spare; each step is then 10
    // + 65, and the last member ends at 300. A single member can't spread and stays at the start.
    const float step = gap[axis] + (spreads ? spare / static_cast<float>(members.size() - 1) : 0);
    Vec2 offset(spare * ShareBefore(justify));
    for (Widget* member : members) {
        const Vec2 size = member->Size();
        offset[across] = (room[across] - size[across]) * ShareBefore(align);
        Put(*member, offset);
        offset[axis] += size[axis] + step;
    }
}

void Stack::ShareRoom(const std::vector<Widget*>& members) const
{
    // An axis sized by its content has no fixed room to share out.
    if (m_autoSize[axis] && m_givenSize[axis] < 0)
        return;

    const float spare = Room()[axis] - Measure(members)[axis];
    const auto weight = [&](const Widget& member) {
        // Spare room goes by `grow`. When room is lacking, only texts with automatic size give
        // way, by their length: 30 too much takes 20 from a text of 200 and 10 from one of 100.
        if (spare >= 0 || member.grow > 0)
            return spare >= 0 ? member.grow : 0.0f;
        return HasAutoSize(member, axis) && dynamic_cast<const Text*>(&member) ? member.Size()[axis] : 0.0f;
    };

    float weights = 0;
    for (const Widget* member : members)
        weights += weight(*member);
    for (Widget* member : members) {
        const float share = weight(*member);
        if (share > 0)
            GiveSize(*member, axis, std::max(member->Size()[axis] + spare * share / weights, 0.0f));
        // The size has changed since the first layout, or there was none yet for a growing member.
        if (share > 0 || member->grow > 0)
            member->Layout();
    }
}

Vec2 Stack::Measure(const std::vector<Widget*>& members) const
{
    const int across = 1 - axis;
    Vec2 content(0);
    for (const Widget* member : members) {
        content[axis] += member->Size()[axis] + (member == members.front() ? 0 : gap[axis]);
        // A member stretched across takes its size from the group, so it must not help to decide
        // it.
        if (!Fills(*member, across))
            content[across] = std::max(content[across], member->Size()[across]);
    }
    return content;
}

void Grid::Configure(const Element& element)
{
    LayoutGroup::Configure(element);
    // At least 1, as Arrange divides by it.
    columns = std::max(element.Get<int>("columns"), 1);
    cellSize = element.Get<Vec2>("cell");
}

void Grid::Arrange(const std::vector<Widget*>& members)
{
    const int count = static_cast<int>(members.size());
    const Vec2 pitch = cellSize + gap;
    // The row count is rounded up: 7 members in 3 columns make 3 rows. The pitch includes a gap
    // after the last cell, which is taken off again.
    FitTo(Vec2(columns, (count + columns - 1) / columns) * pitch - gap + padding.Total());

    for (int i = 0; i < count; ++i) {
        Widget& member = *members[i];
        GiveSize(member, 0, cellSize.x);
        GiveSize(member, 1, cellSize.y);
        member.Layout();

        // The last row may be short: with 7 members in 3 columns, member 6 gets 7 - 6 = 1. Its
        // indent centres that row alone.
        const int inRow = std::min(columns, count - i / columns * columns);
        const float indent = (Room().x - static_cast<float>(inRow) * pitch.x + gap.x) / 2;
        Put(member, Vec2(i % columns, i / columns) * pitch + Vec2(indent, 0));
    }
}

} // namespace fc
