#pragma once

#include "engine/render/Bitmap.h"

#include <functional>

namespace fc {

class Camera;
class Renderer;

/// Takes pictures for code that runs inside the game, and so never sees the renderer. A host that can draw
/// registers one among the engine's services.
class FrameCapture {
public:
    /// The renderer is asked for with each picture, so a host need not have one until then.
    explicit FrameCapture(std::function<Renderer&()> renderer) : m_renderer(std::move(renderer)) {}

    /// All that the player sees, the interface included.
    Bitmap OfScreen() const;

    /// What one camera sees, at the size of its texture or else of the viewport.
    Bitmap OfCamera(const Camera& camera) const;

private:
    std::function<Renderer&()> m_renderer;
};

} // namespace fc
