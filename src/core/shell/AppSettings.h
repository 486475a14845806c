#pragma once

#include "engine/scene/Component.h"

namespace fc {

/// Applies the settings "targetFramerate" and "maxRenderSize".
class AppSettings : public Component, public SceneSingleton<AppSettings> {
public:
    enum class Framerate { _30, _60, _120 };

    /// The most pixels that the world is drawn with along the screen's short side.
    enum class RenderRes { _Native, _2440p, _1080p, _720p, _480p };

    explicit AppSettings(Node& node) : Component(node), SceneSingleton(this) {}

    void FlushFramerate(Framerate rate);
    void FlushRes(RenderRes renderSize);

    /// Steps to the next render preset.
    void OnResPress();

private:
    void Start() override;
    void Update(float deltaTime) override;

    RenderRes m_CurrRenderRes = RenderRes::_720p;
    IVec2 m_viewportSize{0};
};

} // namespace fc
