#pragma once

#include "engine/input/TouchSelectable.h"

namespace fc {

/// Keeps the scene's one selection. A finger that goes down on a selectable widget selects it by itself;
/// the world is only searched when `SelectInWorld` is called, usually by a `TouchFingerDown`.
class TouchSelector : public Component, public SceneSingleton<TouchSelector> {
public:
    explicit TouchSelector(Node& node);

    /// Deselects whatever else was selected.
    void Select(TouchSelectable& selectable, TouchFinger* finger);
    void DeselectAll();

    /// Selects what is under the finger; over bare ground, nothing stays selected.
    void SelectInWorld(TouchFinger& finger);

private:
    void SelectOnCanvas(TouchFinger& finger);
    TouchSelectable* PickInWorld(Vec2 point) const;

    Ref<TouchSelectable> m_selected;
};

} // namespace fc
