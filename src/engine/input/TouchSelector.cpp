#include "engine/input/TouchSelector.h"

#include "engine/Engine.h"
#include "engine/input/BoxCollider.h"
#include "engine/scene/Camera.h"

#include <limits>

namespace fc {

TouchSelector::TouchSelector(Node& node) : Component(node), SceneSingleton(this)
{
    Keep(GetEngine().input.fingerDown.Connect([this](TouchFinger& finger) { SelectOnCanvas(finger); }));
}

void TouchSelector::Select(TouchSelectable& selectable, TouchFinger* finger)
{
    if (m_selected != &selectable)
        DeselectAll();

    // Letting go of the old selection can take the new one out of the game.
    if (!selectable.IsRunning())
        return;
    m_selected = selectable;
    selectable.Select(finger);
}

void TouchSelector::DeselectAll()
{
    if (const Ref<TouchSelectable> old = std::exchange(m_selected, nullptr))
        old->Deselect();
}

void TouchSelector::SelectInWorld(TouchFinger& finger)
{
    if (TouchSelectable* picked = PickInWorld(finger.position))
        Select(*picked, &finger);
    else
        DeselectAll();
}

void TouchSelector::SelectOnCanvas(TouchFinger& finger)
{
    const Node* widget = GetEngine().input.WidgetAt(finger.position);
    TouchSelectable* selectable = widget ? widget->GetInParents<TouchSelectable>() : nullptr;
    if (selectable && selectable->IsRunning())
        Select(*selectable, &finger);
}

// Seen at a slant, a tall box covers much of the one behind it. So of the boxes on the ray, the finger means
// the one it is nearest the middle of, not the first.
TouchSelectable* TouchSelector::PickInWorld(Vec2 point) const
{
    const Scene& scene = GetNode().GetScene();
    if (!scene.mainCamera)
        return nullptr;

    const Ray ray = scene.mainCamera->ScreenPointToRay(point);
    TouchSelectable* picked = nullptr;
    float smallestMiss = std::numeric_limits<float>::infinity();
    for (const BoxCollider* box : scene.Running<BoxCollider>()) {
        TouchSelectable* selectable = box->GetNode().GetInParents<TouchSelectable>();
        const float miss = glm::length(glm::cross(ray.direction, box->WorldCenter() - ray.origin));
        if (selectable && miss < smallestMiss && ray.HitBox(box->WorldCenter(), box->size)) {
            picked = selectable;
            smallestMiss = miss;
        }
    }
    return picked;
}

} // namespace fc
