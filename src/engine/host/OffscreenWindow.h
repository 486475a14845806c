#pragma once

#include "engine/render/CanvasRenderer.h"
#include "engine/render/gl/GlContext.h"

namespace fc {

/// Draws an engine's world and canvas without a display, for screenshots. Only one may exist at a time.
class OffscreenWindow {
public:
    explicit OffscreenWindow(const Engine& engine) : m_renderer(engine), m_canvasRenderer(engine, m_renderer)
    {
    }

    /// The frame as it stands, at the size of the engine's screen. For another size, resize that and step.
    Bitmap Screenshot()
    {
        m_renderer.smoothEdges = true;
        return m_renderer.Screenshot();
    }

    Renderer& GetRenderer() { return m_renderer; }
    CanvasRenderer& GetCanvasRenderer() { return m_canvasRenderer; }

private:
    OffscreenContext m_context;
    Renderer m_renderer;
    CanvasRenderer m_canvasRenderer;
};

} // namespace fc
