#pragma once

#include "engine/render/BatchRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/gl/Framebuffer.h"

#include <functional>

namespace fc {

class Camera;
class Engine;

/// Draws an engine's scene, which it only reads: first the cameras that have a texture, then the main camera,
/// then the overlay. It needs a GL context, and must not outlive it.
class Renderer {
public:
    explicit Renderer(const Engine& engine);

    /// Draws a whole frame into a target of the screen's size, with black bars around the viewport.
    void Render(const Framebuffer& target);

    /// Draws a frame offscreen and reads it back.
    Bitmap Screenshot();

    /// Draws what one camera sees, at the size of its texture or else of the viewport, and reads it back.
    Bitmap Capture(const Camera& camera);

    /// What a camera has drawn there, premultiplied and with the bottom row at v = 0; null before it has.
    const Texture* FindTexture(const std::shared_ptr<const RenderTexture>& texture);

    /// Of the last frame.
    const DrawStats& Stats() const { return m_stats; }

    /// For pictures of their own, such as portraits.
    BatchRenderer& Batches() { return m_batches; }

    /// Before the world is drawn. Answers whether the overlay is going to hide all of it.
    std::function<bool(const PixelRect& viewport)> planOverlay;

    /// The last pass, at full resolution. The target is bound and the viewport is set to `viewport`.
    std::function<void(const PixelRect& viewport, DrawStats& stats)> overlay;

    /// Multisampling of the world. It about doubles the cost of a frame on software GL, so there it starts
    /// off.
    bool smoothEdges;

    /// Handed to every drawable with its `Viewpoint`.
    int triangleBudget;

private:
    struct DrawnTexture {
        Framebuffer buffer;
        std::optional<int> revision;
    };

    void DrawTextures();
    void DrawWorld(const Camera& camera, const Framebuffer& target, const PixelRect& viewport);
    void DrawInto(Framebuffer& buffer, const Camera& camera);
    void DrawView(const Camera& camera, int width, int height);

    const Engine& m_engine;
    BatchRenderer m_batches;
    WeakCache<RenderTexture, DrawnTexture> m_textures;
    std::optional<Framebuffer> m_world;
    DrawStats m_stats;
};

} // namespace fc
