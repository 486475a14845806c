#pragma once

#include "engine/render/Bitmap.h"
#include "engine/scene/Camera.h"
#include "engine/time/Clock.h"

namespace fc {

/// Saves what a camera sees, without the interface, when F4 is pressed.
class SaveRT : public Component {
public:
    explicit SaveRT(Node& node);

    void SaveCamTexture() const;

    /// Writes save/rt_HOUR_MINUTE_SECOND.png under the working directory. A failure throws.
    static void SaveRenderTexture(const Bitmap& rt, Ticks localTime);

    /// Unless it is set, the camera on the same node.
    Ref<Camera> cam;

private:
    void Start() override;
};

} // namespace fc
