#pragma once

#include "engine/render/InstanceBatch.h"
#include "engine/render/Viewpoint.h"
#include "engine/scene/Component.h"

namespace fc {

/// A component with something to show to the cameras that see its layer.
class Drawable : public Component {
public:
    using Component::Component;

    int layer = 0;

    /// Adds the batches to draw. Called only when a picture is taken, which may be never, so it must not
    /// change the game nor count on earlier calls.
    virtual void Collect(const Viewpoint& viewpoint, DrawList& batches) = 0;
};

} // namespace fc
