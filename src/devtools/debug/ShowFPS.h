#pragma once

#include "engine/mvvm/WidgetComponent.h"

namespace fc {

/// Shows the frame rate, and the resolution at which the world is drawn.
class ShowFPS : public WidgetComponent {
public:
    explicit ShowFPS(Node& node);

    /// Frames are counted for a little longer than this many seconds at a time.
    float fpsMeasuringDelta = Authored<float>("fpsMeasuringDelta");

private:
    void Update(float deltaTime) override;
    void Show(float framesPerSecond, IVec2 resolution);

    Text& m_label = Find<Text>("fpsText");
    float m_timePassed = 0;
    int m_FrameCount = 0;
};

} // namespace fc
