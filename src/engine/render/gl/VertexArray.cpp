/*
 * Records in a GL vertex array where each shader input comes from, then draws triangles with that
 * record. Vertex and instance buffers take the same path through Attach and differ only in the
 * divisor. Each method binds its own array first and leaves it bound, so a draw needs no setup
 * beyond the program, its uniforms and its textures.
 */
#include "engine/render/gl/VertexArray.h"

#include <GLES3/gl3.h>

namespace fc {
namespace {

// GL takes an offset into the bound buffer as a pointer.
const void* BufferOffset(std::size_t bytes)
{
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr)
}

} // namespace

VertexArray::VertexArray()
{
    GLuint id = 0;
    glGenVertexArrays(1, &id);
    m_array = GlHandle(id, [](unsigned name) { glDeleteVertexArrays(1, &name); });
}

void VertexArray::SetVertices(const GpuBuffer& buffer, std::size_t stride,
                              std::initializer_list<VertexAttribute> layout)
{
    Attach(buffer, stride, layout, 0);
}

void VertexArray::SetInstances(const GpuBuffer& buffer, std::size_t stride,
                               std::initializer_list<VertexAttribute> layout)
{
    Attach(buffer, stride, layout, 1);
}

void VertexArray::SetIndices(const GpuBuffer& buffer)
{
    glBindVertexArray(m_array.Id());
    // The index binding is stored in the vertex array bound at that moment, so the array must come
    // first. The buffer has to be of Kind::Indices.
    buffer.Bind();
}

void VertexArray::Draw(int firstVertex, int vertexCount, int instances) const
{
    glBindVertexArray(m_array.Id());
    glDrawArraysInstanced(GL_TRIANGLES, firstVertex, vertexCount, instances);
}

void VertexArray::DrawIndexed(int firstIndex, int indexCount, int instances) const
{
    glBindVertexArray(m_array.Id());
    // GL wants a byte offset: first index 6 becomes 24, at four bytes an index.
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT,
                            BufferOffset(static_cast<std::size_t>(firstIndex) * sizeof(GLuint)), instances);
}

void VertexArray::Attach(const GpuBuffer& buffer, std::size_t stride,
                         std::initializer_list<VertexAttribute> layout, unsigned divisor)
{
    glBindVertexArray(m_array.Id());
    // glVertexAttribPointer captures the buffer bound to GL_ARRAY_BUFFER, so this has to precede
    // the loop and needs a buffer of Kind::Vertices.
    buffer.Bind();
    for (const VertexAttribute& attribute : layout) {
        const auto location = static_cast<GLuint>(attribute.location);
        const bool bytes = attribute.type == VertexAttribute::Type::NormalizedByte;
        glEnableVertexAttribArray(location);
        // Bytes are normalized, so 255 reaches the shader as 1.0; floats pass unchanged.
        glVertexAttribPointer(location, attribute.components, bytes ? GL_UNSIGNED_BYTE : GL_FLOAT, bytes,
                              static_cast<GLsizei>(stride), BufferOffset(attribute.offset));
        // With 0 the input advances at each vertex, with 1 once per instance.
        glVertexAttribDivisor(location, divisor);
    }
}

} // namespace fc
