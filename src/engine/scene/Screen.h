#pragma once

#include "engine/base/Math.h"

namespace fc {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

/// The surface the game is shown on, and how the canvas fits into it.
class Screen {
public:
    /// The canvas at 9:16. It grows taller up to 9:21 and wider up to 3:4; beyond that, bars fill the rest.
    static constexpr Vec2 kReferenceSize{1080, 1920};

    Screen() { Resize({540, 960}); }

    void Resize(IVec2 pixels);

    IVec2 PixelSize() const { return m_pixelSize; }
    Vec2 CanvasSize() const { return m_canvasSize; }

    /// The pixels that the game covers, counted from the bottom left.
    IVec2 ViewportOrigin() const { return (m_pixelSize - m_viewportSize) / 2; }
    IVec2 ViewportSize() const { return m_viewportSize; }
    float PixelsPerUnit() const { return static_cast<float>(m_viewportSize.y) / m_canvasSize.y; }

    /// The canvas point under a pixel that is counted from the top left, as a window counts.
    Vec2 ToCanvas(Vec2 pixel) const;

    ScreenOrientation orientation = ScreenOrientation::Portrait;

    /// The world is drawn at this fraction of the viewport's resolution; the canvas always at all of it.
    float renderScale = 1;

    /// Frames a second; -1 for the display's own rate.
    int targetFrameRate = -1;

private:
    IVec2 m_pixelSize;
    IVec2 m_viewportSize;
    Vec2 m_canvasSize;
};

} // namespace fc
