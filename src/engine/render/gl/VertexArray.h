#pragma once

#include "engine/render/gl/GpuBuffer.h"

#include <initializer_list>

namespace fc {

/// One shader input inside a vertex or an instance.
struct VertexAttribute {
    enum class Type { Float, NormalizedByte };

    int location;
    int components;
    std::size_t offset;
    Type type = Type::Float;
};

/// Says which buffers feed a shader, and draws triangles from them.
class VertexArray {
public:
    VertexArray();

    void SetVertices(const GpuBuffer& buffer, std::size_t stride,
                     std::initializer_list<VertexAttribute> layout);
    void SetInstances(const GpuBuffer& buffer, std::size_t stride,
                      std::initializer_list<VertexAttribute> layout);
    void SetIndices(const GpuBuffer& buffer);

    void Draw(int firstVertex, int vertexCount, int instances = 1) const;
    void DrawIndexed(int firstIndex, int indexCount, int instances = 1) const;

private:
    void Attach(const GpuBuffer& buffer, std::size_t stride, std::initializer_list<VertexAttribute> layout,
                unsigned divisor);

    GlHandle m_array;
};

} // namespace fc
