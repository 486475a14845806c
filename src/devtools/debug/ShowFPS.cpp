#include "devtools/debug/ShowFPS.h"

#include "engine/Engine.h"

namespace fc {

ShowFPS::ShowFPS(Node& node) : WidgetComponent(node)
{
    const IVec2 pixels = GetEngine().screen.PixelSize();
    Show(0, {std::max(pixels.x, pixels.y), std::min(pixels.x, pixels.y)});
}

void ShowFPS::Update(float)
{
    const Screen& screen = GetEngine().screen;
    ++m_FrameCount;
    m_timePassed += GetClock().RealDeltaTime();
    if (m_timePassed <= fpsMeasuringDelta)
        return;

    Show(static_cast<float>(m_FrameCount) / m_timePassed, Vec2(screen.ViewportSize()) * screen.renderScale);
    m_timePassed = 0;
    m_FrameCount = 0;
}

void ShowFPS::Show(float framesPerSecond, IVec2 resolution)
{
    // The template is measured in pixels, so that the label is as easy to read in a small window.
    Root().scale = Vec3(1 / GetEngine().screen.PixelsPerUnit());
    m_label.SetText(fmt::format("FPS: {:.7g}\nRes: {}x{}\n", framesPerSecond, resolution.x, resolution.y));
}

} // namespace fc
