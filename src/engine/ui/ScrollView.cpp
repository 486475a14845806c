/*
 * Moves the content along one axis by a single offset, which is 0 at the top or left end and grows
 * towards the other. Drags, the wheel and direct calls all end in `Show`, which stores the offset
 * and places the content. After a drag `Tick` carries on with the remaining velocity and pulls an
 * offset beyond the ends back, until `IsMoving` is false.
 */
#include "engine/ui/ScrollView.h"

#include "engine/input/TouchInput.h"
#include "engine/time/Clock.h"

namespace fc {
namespace {

// Rates per second in an exponential: at 3, about 5% of the speed is left after one second.
constexpr float kGlideDecay = 3;
constexpr float kSpringRate = 14;
constexpr float kOverscrollGive = 0.35f;
constexpr float kRestSpeed = 15;

} // namespace

void ScrollView::Configure(const Element& element)
{
    Control::Configure(element);
    horizontal = element.Get("horizontal", horizontal);
    wheelStep = element.Get("wheelStep", wheelStep);
}

void ScrollView::OnBuilt()
{
    if (Children().empty())
        source->Fail("has no widget", "content");

    m_content = ChildWidgets().front();
    const int axis = Axis();
    // Anchors and pivot meet at the starting edge, so that the content's position on this axis is
    // the offset itself, apart from its sign.
    m_content->anchorMin[axis] = m_content->anchorMax[axis] = m_content->pivot[axis] = horizontal ? 0 : 1;
    Show(0);
}

void ScrollView::SetOffset(float offset)
{
    m_velocity = 0;
    Show(offset);
}

float ScrollView::MaxOffset() const
{
    return std::max((m_content->Size() - Size())[Axis()], 0.0f);
}

void ScrollView::SetNormalizedPosition(float normalized)
{
    // `MaxOffset` depends on the content's size, which a layout may still change.
    Layout();
    SetOffset(Restrict((horizontal ? normalized : 1 - normalized) * MaxOffset()));
}

void ScrollView::StartAt(const Widget& widget)
{
    const auto topLeftOf = [](const Rect& rect) { return Vec2(rect.min.x, rect.max.y); };
    Layout();

    // Not by way of the canvas: the window around the list may be scaled to nothing just now.
    Vec4 point(topLeftOf(widget.LocalRect()), 0, 1);
    for (const Node* node = &widget; node && node != this; node = node->Parent())
        point = node->LocalMatrix() * point;
    const float away = (Vec2(point) - topLeftOf(LocalRect()))[Axis()];
    // Y points up, so a widget whose top is 300 below the view's has `away` at -300 and adds 300
    // to the offset.
    SetOffset(Restrict(m_offset + (horizontal ? away : -away)));
}

bool ScrollView::IsMoving() const
{
    return m_dragging || m_velocity != 0 || m_offset != Restrict(m_offset);
}

void ScrollView::Wheel(float notches)
{
    if (!scrollable || m_dragging)
        return;
    dragBegan.Emit();
    SetOffset(Restrict(m_offset - notches * wheelStep));
    dragEnded.Emit();
}

void ScrollView::Tick(float realSeconds)
{
    if (m_dragging && !scrollable) {
        // Without this the cancelled drag would glide on. An offset beyond the ends still springs
        // back below.
        m_velocity = 0;
        OnDragEnd();
    }
    if (m_dragging || !IsMoving())
        return;

    const float seconds = std::min(realSeconds, Clock::kLongestFrame);
    const float offset = m_offset + m_velocity * seconds;
    const float beyond = (offset - Restrict(offset)) * std::exp(-kSpringRate * seconds);
    m_velocity *= std::exp(-(beyond == 0 ? kGlideDecay : 2 * kSpringRate) * seconds);
    if (std::abs(m_velocity) < kRestSpeed)
        m_velocity = 0;
    // The last half unit is dropped, since the decay alone would take long to reach the exact end
    // that `IsMoving` waits for.
    Show(Restrict(offset) + (std::abs(beyond) < 0.5f ? 0 : beyond));
}

bool ScrollView::WantsDrag(Vec2 travel) const
{
    return scrollable && std::abs(travel[Axis()]) >= std::abs(travel[1 - Axis()]);
}

void ScrollView::OnDragBegin(const TouchFinger& finger)
{
    m_dragging = true;
    m_velocity = 0;
    // The distance between finger and offset at the start, which `OnDrag` subtracts to keep the
    // content under the finger.
    m_grip = Along(finger.lastPosition) - m_offset;
    dragBegan.Emit();
}

void ScrollView::OnDrag(const TouchFinger& finger)
{
    const float pulled = Along(finger.position) - m_grip;
    if (!m_dragging || !std::isfinite(pulled))
        return;

    const float before = m_offset;
    // Pulled to -100, the content shows at -35.
    Show(glm::mix(Restrict(pulled), pulled, kOverscrollGive));
    if (const float seconds = GetClock().RealDeltaTime(); seconds > 0 && !unrestricted)
        m_velocity = glm::mix(m_velocity, (m_offset - before) / seconds, 0.5f);
}

void ScrollView::OnDragEnd()
{
    // Emits once per drag, even if `Tick` has ended it before the finger lifts.
    if (std::exchange(m_dragging, false))
        dragEnded.Emit();
}

// Grows with the offset: upwards, or to the left.
float ScrollView::Along(Vec2 canvasPoint) const
{
    return horizontal ? -ToLocal(canvasPoint).x : ToLocal(canvasPoint).y;
}

float ScrollView::Restrict(float offset) const
{
    return unrestricted ? offset : std::clamp(offset, 0.0f, MaxOffset());
}

void ScrollView::Show(float offset)
{
    m_offset = offset;
    m_content->position[Axis()] = horizontal ? -offset : offset;
}

} // namespace fc
