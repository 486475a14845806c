/*
 * Creates a GL buffer object and refills it whole, with the kind choosing the bind target and the
 * usage choosing the hint given to GL.
 */
#include "engine/render/gl/GpuBuffer.h"

#include <GLES3/gl3.h>

namespace fc {
namespace {

GLenum TargetOf(GpuBuffer::Kind kind)
{
    return kind == GpuBuffer::Kind::Indices ? GL_ELEMENT_ARRAY_BUFFER : GL_ARRAY_BUFFER;
}

} // namespace

GpuBuffer::GpuBuffer(Kind kind, Usage usage) : m_kind(kind), m_usage(usage)
{
    GLuint id = 0;
    glGenBuffers(1, &id);
    m_buffer = GlHandle(id, [](unsigned name) { glDeleteBuffers(1, &name); });
}

void GpuBuffer::Bind() const
{
    glBindBuffer(TargetOf(m_kind), m_buffer.Id());
}

void GpuBuffer::UploadBytes(std::span<const std::byte> bytes)
{
    // Binding indices would otherwise rewire whichever vertex array was used last.
    glBindVertexArray(0);
    Bind();
    // Allocates new storage under the same name, so the size may change between uploads and vertex
    // arrays set up with this buffer stay valid.
    glBufferData(TargetOf(m_kind), static_cast<GLsizeiptr>(bytes.size()), bytes.data(),
                 m_usage == Usage::Stream ? GL_STREAM_DRAW : GL_STATIC_DRAW);
}

} // namespace fc
