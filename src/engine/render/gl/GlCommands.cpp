/*
 * Turns render state, rectangles and clear colours into GL calls on the current context. Apply
 * sets blending, depth and culling outright, on or off, so a draw does not inherit them from the
 * draw before. TargetKeeper reads the bound target and viewport when it is built and puts them
 * back when its scope ends.
 */
#include "engine/render/gl/GlCommands.h"

#include <GLES3/gl3.h>

#include <string_view>

namespace fc::gl {
namespace {

void SetEnabled(GLenum capability, bool enabled)
{
    if (enabled)
        glEnable(capability);
    else
        glDisable(capability);
}

} // namespace

void Apply(const RenderState& state)
{
    SetEnabled(GL_BLEND, state.blend != BlendMode::Opaque);
    // Expects colours already multiplied by alpha: half-transparent red is (0.5, 0, 0, 0.5) and
    // keeps half of what lies beneath.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    SetEnabled(GL_DEPTH_TEST, state.depth != DepthMode::Off);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(state.depth == DepthMode::TestAndWrite);

    SetEnabled(GL_CULL_FACE, state.cullBackFaces);
    glFrontFace(GL_CW);
}

void SetViewport(const PixelRect& rect)
{
    glViewport(rect.x, rect.y, rect.width, rect.height);
}

void SetScissor(const std::optional<PixelRect>& rect)
{
    SetEnabled(GL_SCISSOR_TEST, rect.has_value());
    if (rect)
        glScissor(rect->x, rect->y, rect->width, rect->height);
}

void Clear(const Color& color)
{
    // glClear obeys the depth mask, so old depths would survive after a state that does not write
    // them.
    glDepthMask(GL_TRUE);
    // Multiplied by alpha to match the blending in Apply.
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

TargetKeeper::TargetKeeper()
{
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &m_framebuffer);
    GLint box[4];
    glGetIntegerv(GL_VIEWPORT, box);
    m_viewport = {box[0], box[1], box[2], box[3]};
}

TargetKeeper::~TargetKeeper()
{
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(m_framebuffer));
    SetViewport(m_viewport);
}

void Finish()
{
    glFinish();
}

void ReleaseCompiler()
{
    glReleaseShaderCompiler();
}

bool IsSoftware()
{
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

} // namespace fc::gl
