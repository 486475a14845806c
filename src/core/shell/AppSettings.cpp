/*
 * Turns two stored settings, a frame rate and a render size, into the screen's targetFrameRate and
 * renderScale. Start applies both, Update works the scale out again when the viewport changes, and
 * OnResPress moves to another preset.
 */
#include "core/shell/AppSettings.h"

#include "engine/Engine.h"
#include "engine/base/EnumNames.h"

#include <algorithm>

namespace fc {

void AppSettings::Start()
{
    const Settings& settings = GetEngine().settings;
    FlushFramerate(ParseEnum<Framerate>(settings.GetString("targetFramerate")).value_or(Framerate::_30));
    FlushRes(ParseEnum<RenderRes>(settings.GetString("maxRenderSize")).value_or(RenderRes::_720p));
}

// A window, unlike a phone, can change its size.
void AppSettings::Update(float)
{
    if (m_viewportSize != GetEngine().screen.ViewportSize())
        FlushRes(m_CurrRenderRes);
}

void AppSettings::FlushFramerate(Framerate rate)
{
    GetEngine().screen.targetFrameRate = rate == Framerate::_30 ? 30 : rate == Framerate::_60 ? 60 : -1;
}

void AppSettings::FlushRes(RenderRes renderSize)
{
    Screen& screen = GetEngine().screen;
    m_viewportSize = screen.ViewportSize();
    m_CurrRenderRes = renderSize;

    const auto shortSide = static_cast<float>(std::min(m_viewportSize.x, m_viewportSize.y));
    // Indexed by RenderRes, so the order must match that enum. With a short side of 1440, _720p
    // gives 720 / 1440 = 0.5, while _2440p exceeds 1 and is clamped to it.
    const std::array<float, 5> targets{shortSide, 2440, 1080, 720, 480};
    screen.renderScale = std::clamp(targets.at(static_cast<std::size_t>(renderSize)) / shortSide, 0.1f, 1.0f);
}

void AppSettings::OnResPress()
{
    // The cycle is 480, 720, 1080 and back to 480; _Native and _2440p also go to 480 and are not
    // reached again from here.
    switch (m_CurrRenderRes) {
    case RenderRes::_720p: return FlushRes(RenderRes::_1080p);
    case RenderRes::_480p: return FlushRes(RenderRes::_720p);
    default: return FlushRes(RenderRes::_480p);
    }
}

} // namespace fc
