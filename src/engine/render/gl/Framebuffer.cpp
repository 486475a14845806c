/*
 * Wraps a render target whose colour ends up in a texture, with an optional multisampled
 * framebuffer in front of it. Drawing goes to the multisampled one if there is one, and resolving
 * copies its colour into the texture. Copying and reading back use the resolved colour, so with
 * multisampling a resolve has to come first.
 */
#include "engine/render/gl/Framebuffer.h"

#include "engine/base/Error.h"

#include <GLES3/gl3.h>

namespace fc {
namespace {

GlHandle CreateAndBind()
{
    GLuint id = 0;
    glGenFramebuffers(1, &id);
    // Left bound on purpose: the attachment calls that follow act on whichever framebuffer is
    // bound.
    glBindFramebuffer(GL_FRAMEBUFFER, id);
    return {id, [](unsigned name) { glDeleteFramebuffers(1, &name); }};
}

GlHandle AttachStorage(GLenum attachment, GLenum format, int width, int height, int samples)
{
    GLuint id = 0;
    glGenRenderbuffers(1, &id);
    glBindRenderbuffer(GL_RENDERBUFFER, id);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, id);
    return {id, [](unsigned name) { glDeleteRenderbuffers(1, &name); }};
}

} // namespace

Framebuffer Framebuffer::OfWindow(int width, int height)
{
    // Creates no GL objects, so binding falls through to name 0, the window's own framebuffer.
    Framebuffer window;
    window.m_width = width;
    window.m_height = height;
    return window;
}

Framebuffer::Framebuffer(int width, int height, int samples)
    : m_width(width), m_height(height), m_samples(samples),
      m_color(std::in_place, width, height, TextureFormat::Rgba8, TextureFilter::Linear),
      m_resolved(CreateAndBind())
{
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_color->Id(), 0);
    if (samples > 1) {
        m_sampled = CreateAndBind();
        m_sampledColor = AttachStorage(GL_COLOR_ATTACHMENT0, GL_RGBA8, width, height, samples);
    }
    // Goes to the framebuffer bound last, the multisampled one if it exists, because depth and
    // colour must have equal sample counts.
    m_depth = AttachStorage(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, width, height, samples);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw Error("Cannot create a render target of {} x {} pixels", width, height);
}

void Framebuffer::Bind() const
{
    glBindFramebuffer(GL_FRAMEBUFFER, m_sampled.Id() != 0 ? m_sampled.Id() : m_resolved.Id());
    glViewport(0, 0, m_width, m_height);
}

void Framebuffer::Resolve()
{
    if (m_sampled.Id() == 0)
        return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_sampled.Id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_resolved.Id());
    glBlitFramebuffer(0, 0, m_width, m_height, 0, 0, m_width, m_height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void Framebuffer::CopyTo(const Framebuffer& target, const PixelRect& area) const
{
    const bool sameSize = area.width == m_width && area.height == m_height;
    target.Bind();
    // Must follow the target's bind, which sets the read binding as well as the draw binding.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_resolved.Id());
    glBlitFramebuffer(0, 0, m_width, m_height, area.x, area.y, area.x + area.width, area.y + area.height,
                      GL_COLOR_BUFFER_BIT, sameSize ? GL_NEAREST : GL_LINEAR);
}

Bitmap Framebuffer::ReadPixels() const
{
    Bitmap bitmap(m_width, m_height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_resolved.Id());
    glReadPixels(0, 0, m_width, m_height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    // GL returns the bottom row first.
    bitmap.FlipVertically();
    return bitmap;
}

} // namespace fc
