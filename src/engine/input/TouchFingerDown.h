#pragma once

#include "engine/Engine.h"

namespace fc {

/// While it runs, reports every finger that goes down outside the interface.
class TouchFingerDown : public Component {
public:
    explicit TouchFingerDown(Node& node) : Component(node)
    {
        Keep(GetEngine().input.fingerDown.Connect([this](TouchFinger& finger) {
            if (IsRunning() && !finger.StartedOverGui)
                pressed.Emit(finger);
        }));
    }

    Signal<TouchFinger&> pressed;
};

} // namespace fc
