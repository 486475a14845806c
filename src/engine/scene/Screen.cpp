/*
 * Fits a canvas and a centred viewport to the window's pixels, and maps window points onto that
 * canvas.
 */
#include "engine/scene/Screen.h"

#include <algorithm>

namespace fc {
namespace {

constexpr float kNarrowestAspect = 9.0f / 21;
constexpr float kWidestAspect = 3.0f / 4;

} // namespace

void Screen::Resize(IVec2 pixels)
{
    m_pixelSize = glm::max(pixels, 1);
    const Vec2 size(m_pixelSize);
    const float aspect = std::clamp(size.x / size.y, kNarrowestAspect, kWidestAspect);

    // At 1920x1080 the aspect is clamped to 0.75: the canvas becomes 1440x1920 and the viewport
    // 810x1080, with bars at the sides.
    m_canvasSize = glm::max(kReferenceSize, {kReferenceSize.y * aspect, kReferenceSize.x / aspect});
    m_viewportSize = glm::max(IVec2(glm::round(glm::min(size, {size.y * aspect, size.x / aspect}))), 1);
}

Vec2 Screen::ToCanvas(Vec2 pixel) const
{
    const Vec2 fromBottom{pixel.x, static_cast<float>(m_pixelSize.y) - pixel.y};
    return (fromBottom - Vec2(ViewportOrigin())) / Vec2(m_viewportSize) * m_canvasSize;
}

} // namespace fc
