/*
 * Draws a frame in passes: cameras with textures, the main camera's world, then the overlay.
 * Textures come first so that later passes can show them. All cameras end in `DrawView`, which
 * collects batches from the running drawables and hands them to `m_batches`; `DrawInto` wraps it
 * for offscreen buffers. `m_stats` is reset by `Render` and adds up over all passes.
 */
#include "engine/render/Renderer.h"

#include "engine/Engine.h"
#include "engine/render/Drawable.h"
#include "engine/render/gl/GlCommands.h"
#include "engine/scene/Camera.h"

namespace fc {
namespace {

constexpr int kSoftwareTriangles = 100'000;
constexpr int kHardwareTriangles = 600'000;
constexpr float kShrinkingThatSmooths = 0.55f;

} // namespace

Renderer::Renderer(const Engine& engine)
    : smoothEdges(!gl::IsSoftware()),
      triangleBudget(gl::IsSoftware() ? kSoftwareTriangles : kHardwareTriangles), m_engine(engine),
      m_batches(engine.assets)
{
}

void Renderer::Render(const Framebuffer& target)
{
    const IVec2 origin = m_engine.screen.ViewportOrigin();
    const IVec2 size = m_engine.screen.ViewportSize();
    const PixelRect viewport{origin.x, origin.y, size.x, size.y};
    const Camera* camera = m_engine.scene.mainCamera.Get();

    m_stats = {};
    gl::SetScissor(std::nullopt);
    DrawTextures();
    // Asked after the textures are drawn and before the world, which is skipped if the overlay
    // will cover it.
    const bool hidden = planOverlay && planOverlay(viewport);
    const bool showsWorld = camera && camera->IsRunning() && !hidden;

    target.Bind();
    // Without a world, or with bars around the viewport, something in the target would otherwise
    // keep its old content.
    if (!showsWorld || size != IVec2(target.Width(), target.Height()))
        gl::Clear(kBlack);
    if (showsWorld)
        DrawWorld(*camera, target, viewport);

    // The passes before may have left another framebuffer bound and another viewport set.
    target.Bind();
    gl::SetViewport(viewport);
    if (overlay)
        overlay(viewport, m_stats);
    gl::SetScissor(std::nullopt);
}

Bitmap Renderer::Screenshot()
{
    const IVec2 size = m_engine.screen.PixelSize();
    const Framebuffer target(size.x, size.y);
    Render(target);
    return target.ReadPixels();
}

Bitmap Renderer::Capture(const Camera& camera)
{
    const auto& texture = camera.targetTexture;
    const IVec2 size = texture ? IVec2(texture->width, texture->height) : m_engine.screen.ViewportSize();
    // Always multisampled, whatever `smoothEdges` says.
    Framebuffer buffer(size.x, size.y, Framebuffer::kSmooth);
    DrawInto(buffer, camera);
    return buffer.ReadPixels();
}

const Texture* Renderer::FindTexture(const std::shared_ptr<const RenderTexture>& texture)
{
    // The result points into a cached buffer that `DrawTextures` may replace, so ask again each
    // frame.
    const DrawnTexture* drawn = m_textures.Find(texture);
    return drawn ? &drawn->buffer.ColorTexture() : nullptr;
}

void Renderer::DrawTextures()
{
    // The canvas shows these at about a texel to a unit. Where that shrinks them, their edges come out
    // smooth.
    const int samples = m_engine.screen.PixelsPerUnit() <= kShrinkingThatSmooths ? 1 : Framebuffer::kSmooth;
    for (const Camera* camera : m_engine.scene.Running<Camera>()) {
        const auto& texture = camera->targetTexture;
        if (!texture)
            continue;
        const auto create = [&] {
            return DrawnTexture{Framebuffer(texture->width, texture->height, samples)};
        };
        DrawnTexture& drawn = m_textures.Get(texture, create);
        // A change of scale can change the sample count. The new buffer has no revision, which
        // forces a redraw below.
        if (drawn.buffer.Samples() != samples)
            drawn = create();
        // A camera without a revision is drawn every frame. One with revision 3 is drawn once and
        // then left alone until the number changes.
        if (!camera->revision || drawn.revision != camera->revision)
            DrawInto(drawn.buffer, *camera);
        drawn.revision = camera->revision;
    }
}

void Renderer::DrawWorld(const Camera& camera, const Framebuffer& target, const PixelRect& viewport)
{
    const IVec2 fullSize(viewport.width, viewport.height);
    // A viewport of 1280 x 720 at scale 0.75 is drawn at 960 x 540. The lower bound of 1 keeps a
    // tiny scale from giving an empty buffer.
    const IVec2 size = glm::max(IVec2(glm::round(Vec2(fullSize) * m_engine.screen.renderScale)), 1);
    const int samples = smoothEdges ? Framebuffer::kSmooth : 1;
    // At full size without multisampling the world goes straight into the target, and the
    // intermediate buffer is released.
    if (size == fullSize && samples == 1) {
        m_world.reset();
        gl::SetViewport(viewport);
        // Clearing ignores the viewport but obeys the scissor, so without this the background
        // colour would fill the black bars.
        if (size != IVec2(target.Width(), target.Height()))
            gl::SetScissor(viewport);
        DrawView(camera, size.x, size.y);
        gl::SetScissor(std::nullopt);
        return;
    }

    // The buffer is kept between frames and made anew only when its size or sample count changes.
    if (!m_world || size != IVec2(m_world->Width(), m_world->Height()) || samples != m_world->Samples())
        m_world.emplace(size.x, size.y, samples);
    DrawInto(*m_world, camera);
    m_world->CopyTo(target, viewport);
}

void Renderer::DrawInto(Framebuffer& buffer, const Camera& camera)
{
    buffer.Bind();
    DrawView(camera, buffer.Width(), buffer.Height());
    // Resolving comes last, so that the buffer's texture and pixels can be read afterwards.
    buffer.Resolve();
}

void Renderer::DrawView(const Camera& camera, int width, int height)
{
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    const Viewpoint viewpoint{camera.ViewMatrix(), camera.ProjectionMatrix(aspect), triangleBudget};

    DrawList batches;
    for (Drawable* drawable : m_engine.scene.Running<Drawable>())
        if (drawable->layer == camera.layer)
            drawable->Collect(viewpoint, batches);

    gl::Clear(camera.background);
    m_batches.Draw(std::move(batches), viewpoint, m_stats);
}

} // namespace fc
