/*
 * Turns a scroll view into a carousel by keeping, for each child, the scroll offset that centres
 * it, and comparing those with the current offset. The constructor measures them once, so later
 * changes in the children's sizes are not picked up. While a finger drags, Update keeps choosing
 * the nearest child; letting go sets m_snapping, and Update then eases towards the chosen child
 * until it rests.
 */
#include "battle_ui/recruit/ContentSliderScale.h"

#include "engine/ui/LayoutGroup.h"

namespace fc {
namespace {

constexpr float kRestDistance = 0.01f;

} // namespace

ContentSliderScale::ContentSliderScale(Node& node) : WidgetComponent(node)
{
    m_scrollRect.unrestricted = true;
    m_scrollRect.Layout();

    const float spacing = dynamic_cast<LayoutGroup&>(m_content).gap.x;
    float left = 0;
    for (const Widget* child : m_content.ChildWidgets()) {
        // Can be negative, hence the unrestricted scrolling: children 200 wide with a gap of 20 in
        // a view of 600 give -200, 20 and 240.
        m_contentChildPos.push_back(left + (child->Size().x - m_scrollRect.Size().x) / 2);
        left += child->Size().x + spacing;
    }
    m_scrollRect.SetOffset(m_contentChildPos.at(m_index));
    ShowScales();

    Keep(m_scrollRect.dragBegan.Connect([this] { m_snapping = false; }));
    Keep(m_scrollRect.dragEnded.Connect([this] {
        ChooseNearest();
        m_snapping = true;
    }));
}

void ContentSliderScale::SnapTo(int index)
{
    if (m_scrollRect.IsDragging())
        return;
    Choose(index);
    m_snapping = true;
}

void ContentSliderScale::Update(float deltaTime)
{
    if (m_scrollRect.IsDragging())
        ChooseNearest();
    if (!m_snapping)
        return;

    const float target = m_contentChildPos[m_index];
    // Capped at 1 so that a long frame lands on the target instead of overshooting it.
    const float step = std::min(m_moveTimeDate * deltaTime, 1.0f);
    m_scrollRect.SetOffset(glm::mix(m_scrollRect.Offset(), target, step));
    m_snapping = std::abs(m_scrollRect.Offset() - target) >= kRestDistance;
}

void ContentSliderScale::ChooseNearest()
{
    const auto distance = [this](float offset) { return std::abs(offset - m_scrollRect.Offset()); };
    const auto nearest = std::ranges::min_element(m_contentChildPos, {}, distance);
    Choose(static_cast<int>(nearest - m_contentChildPos.begin()));
}

void ContentSliderScale::Choose(int index)
{
    // The new index is stored before the comparison, and an unchanged one stops here, so a drag
    // does not emit on every frame.
    if (std::exchange(m_index, index) == index)
        return;
    ShowScales();
    chosen.Emit();
}

void ContentSliderScale::ShowScales() const
{
    const std::vector<Node*>& children = m_content.Children();
    for (Node* child : children)
        child->scale = Vec3(child == children[m_index] ? m_contentScale : m_unContentScale);
}

} // namespace fc
