#pragma once

#include "engine/base/Math.h"
#include "engine/render/RenderState.h"

#include <optional>

/// The few pieces of GL state that belong to no object.
namespace fc::gl {

void Apply(const RenderState& state);
void SetViewport(const PixelRect& rect);

/// Confines draws and clears to a rectangle, or to nothing in particular.
void SetScissor(const std::optional<PixelRect>& rect);

/// Clears the colour and the depth of the bound target.
void Clear(const Color& color);

/// Binds again, when it ends, the target and the viewport that were in use when it began.
class TargetKeeper {
public:
    TargetKeeper();
    TargetKeeper(const TargetKeeper&) = delete;
    ~TargetKeeper();

private:
    int m_framebuffer = 0;
    PixelRect m_viewport;
};

/// Waits until everything asked for has been drawn.
void Finish();

/// Frees the memory of the shader compiler, which comes back by itself if it is needed again.
void ReleaseCompiler();

/// Whether the main processor does the drawing, where every pixel is dear.
bool IsSoftware();

} // namespace fc::gl
