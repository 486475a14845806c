/*
 * Places rectangles relative to their parents and converts between local and canvas space. An axis
 * is a fixed size where both anchors agree, or a share of the parent's size plus `sizeDelta` where
 * they differ. `Configure` reads this from an element and marks axes without a size as automatic,
 * which `FitTo` later fills in. A size or origin given from outside takes precedence over both.
 */
#include "engine/ui/Widget.h"

#include "engine/base/Error.h"

namespace fc {
namespace {

// In reading order of a 3 x 3 grid.
enum class Place { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
enum class Axes { None, X, Y, Both };

/// A place by name, or as two fractions.
Vec2 ReadPlace(const Element& element, std::string_view attribute)
{
    const auto place = ParseEnum<Place>(element.Get<std::string>(attribute, "Center"));
    if (!place)
        return element.Get<Vec2>(attribute);

    // Rows count down while y points up: `Right` is index 5, column 2 of row 1, which gives (1,
    // 0.5).
    const int index = static_cast<int>(*place);
    return Vec2(index % 3, 2 - index / 3) / 2.0f;
}

} // namespace

Insets Insets::Read(const Element& element, std::string_view attribute)
{
    const std::vector<float> n = element.Numbers(attribute);
    switch (n.size()) {
    case 0: return {};
    case 1: return {Vec2(n[0]), Vec2(n[0])};
    // Two numbers are horizontal and vertical; four are left, top, right and bottom.
    case 2: return {{n[0], n[1]}, {n[0], n[1]}};
    case 4: return {{n[0], n[3]}, {n[2], n[1]}};
    default: element.Fail("needs 1, 2 or 4 numbers for", attribute);
    }
}

void Widget::Configure(const Element& element)
{
    // Kept as a pointer for later error reports, so the element must outlive the widget.
    source = &element;
    name = element.Get<std::string>("name", "");
    anchorMin = anchorMax = ReadPlace(element, "anchor");
    pivot = ReadPlace(element, "pivot");
    position = Vec3(element.Get("at", Vec2(0)), 0);
    rotation.z = element.Get("rotation", 0.0f);
    scale = Vec3(element.Get("scale", Vec2(1)), 1);
    sizeDelta = element.Get("size", Vec2(0));
    sizeDelta = {element.Get("width", sizeDelta.x), element.Get("height", sizeDelta.y)};

    const Axes fill = element.Get("fill", Axes::None);
    const Insets margin = Insets::Read(element, "margin");
    for (const auto& [axis, only] : {std::pair{0, Axes::X}, std::pair{1, Axes::Y}}) {
        const bool fills = fill == only || fill == Axes::Both;
        // Zero stands for no size here; `SetSize` and `Fill` clear the mark.
        m_autoSize[axis] = !fills && sizeDelta[axis] == 0;
        if (!fills)
            continue;
        anchorMin[axis] = 0;
        anchorMax[axis] = 1;
        sizeDelta[axis] = -margin.Total()[axis];
        // Moves the pivot to its place between the margins. In a parent 500 wide, margins of 20
        // left and 10 right leave 470, and a central pivot shifts by 5.
        position[axis] += glm::mix(margin.bottomLeft[axis], -margin.topRight[axis], pivot[axis]);
    }

    // The present values serve as defaults, so what a derived constructor has set stays unless the
    // element overrides it.
    alpha = element.Get("alpha", alpha);
    greyed = element.Get("greyed", greyed);
    interactable = element.Get("interactable", interactable);
    blocksRaycasts = element.Get("blocksRaycasts", blocksRaycasts);
    clipsChildren = element.Get("clip", clipsChildren);
    unordered = element.Get("unordered", unordered);
    raycastTarget = element.Get("blocks", raycastTarget);
    grow = element.Get("grow", grow);
    floating = element.Get("floating", floating);
    SetActive(element.Get("active", true));
}

Vec2 Widget::Size() const
{
    Vec2 size = sizeDelta;
    if (const Widget* parent = anchorMin != anchorMax ? ParentWidget() : nullptr)
        size += (anchorMax - anchorMin) * parent->Size();
    // A negative given size means none, separately for each axis.
    return {m_givenSize.x < 0 ? size.x : m_givenSize.x, m_givenSize.y < 0 ? size.y : m_givenSize.y};
}

void Widget::SetSize(Vec2 size)
{
    m_autoSize = glm::bvec2(false);
    // Changes only the difference, so a stretched widget keeps its anchors and still follows its
    // parent afterwards.
    sizeDelta += size - Size();
}

void Widget::Fill()
{
    m_autoSize = glm::bvec2(false);
    anchorMin = sizeDelta = Vec2(0);
    anchorMax = Vec2(1);
    position = Vec3(0);
}

void Widget::FitTo(Vec2 contentSize)
{
    // With a mask of booleans `mix` selects: automatic axes take the content's size, the others
    // keep theirs.
    sizeDelta = glm::mix(sizeDelta, contentSize, m_autoSize);
}

Rect Widget::LocalRect() const
{
    const Vec2 size = Size();
    // The pivot is the local origin: at 0.5, a width of 100 runs from -50 to 50.
    return {-pivot * size, (1.0f - pivot) * size};
}

Rect Widget::WorldRect() const
{
    const Mat4 world = WorldMatrix();
    const Rect local = LocalRect();
    const Vec2 center = world * Vec4(local.Center(), 0, 1);
    const Vec2 half = local.Size() / 2.0f;
    // The upright box around a turned rectangle: 100 x 40 at 90 degrees reaches 20 sideways and 50
    // up from its centre.
    const Vec2 reach = glm::abs(Vec2(world[0])) * half.x + glm::abs(Vec2(world[1])) * half.y;
    return {center - reach, center + reach};
}

// Inside something that is scaled to nothing the result is not a number, which no rectangle contains.
Vec2 Widget::ToLocal(Vec2 canvasPoint) const
{
    const Mat4 world = WorldMatrix();
    return glm::inverse(glm::mat2(world)) * (canvasPoint - Vec2(world[3]));
}

bool Widget::ContainsPoint(Vec2 canvasPoint) const
{
    return LocalRect().Contains(ToLocal(canvasPoint));
}

Vec3 Widget::Origin() const
{
    if (m_givenOrigin)
        return {*m_givenOrigin, 0};

    const Widget* parent = ParentWidget();
    if (!parent)
        return Vec3(0);
    // The anchor point measured from the parent's pivot: anchored at the right edge of a parent
    // 400 wide with a central pivot, x is 200.
    return {(glm::mix(anchorMin, anchorMax, pivot) - parent->pivot) * parent->Size(), 0};
}

bool Widget::IsInteractableInHierarchy() const
{
    const Widget* parent = ParentWidget();
    return interactable && (!parent || parent->IsInteractableInHierarchy());
}

void Widget::Layout()
{
    for (Widget* child : ChildWidgets()) {
        if (child->IsActive())
            child->Layout();
    }
}

void Widget::FailToFind(std::string_view wanted) const
{
    // Looks the name up without regard to type, to tell a wrong type from a missing widget.
    const auto problem = FindNode(wanted) ? "has the wrong kind of widget for" : "has no widget";
    if (source)
        source->Fail(problem, wanted);
    throw Error("{} {} \"{}\"", name, problem, wanted);
}

Tween Tween::Fade(Widget& widget, float alpha, float seconds)
{
    return Change(seconds, [target = Ref<Widget>(widget), alpha]() -> Setter {
        // Read when this function is run rather than when `Fade` is called, so the fade starts
        // from the alpha of that moment.
        const float start = target ? target->alpha : alpha;
        return [=](float progress) {
            // The clamp keeps alpha valid if progress goes outside 0 to 1.
            if (target)
                target->alpha = glm::clamp(glm::mix(start, alpha, progress), 0.0f, 1.0f);
        };
    });
}

} // namespace fc
