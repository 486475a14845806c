#pragma once

#include "engine/input/TouchInput.h"
#include "engine/scene/Component.h"

namespace fc {

/// Lets a `TouchSelector` select its node: a widget, or a thing in the world that has a `BoxCollider`.
/// It is deselected when it stops running.
class TouchSelectable : public Component {
public:
    explicit TouchSelectable(Node& node);

    /// Selects, also again. Without a finger nothing holds the selection, so it lasts until `Deselect`.
    void Select(TouchFinger* finger);
    void Deselect();
    bool IsSelected() const { return m_selected; }

    /// When the last finger that holds it lifts: always deselect, or only if `haveMoved`.
    bool DeselectOnUp = false;
    bool DeselectOnMoveUp = false;

    /// For the owner to write.
    bool haveMoved = false;

    Signal<TouchFinger*> selected;

    /// Every frame, for each finger that holds it.
    Signal<TouchFinger&> selectSet;

    /// A finger that held it lifted, and it is still selected.
    Signal<TouchFinger&> selectUp;
    Signal<> deselected;

private:
    void OnDisable() override { Deselect(); }
    void HandleFingerSet(TouchFinger& finger);
    void HandleFingerUp(TouchFinger& finger);

    std::vector<int> m_fingerIds;
    bool m_selected = false;
};

} // namespace fc
