#pragma once

#include "engine/base/Math.h"
#include "engine/render/RenderState.h"
#include "engine/render/gl/ShaderProgram.h"
#include "engine/render/gl/Texture.h"
#include "engine/render/gl/VertexArray.h"

#include <array>
#include <span>
#include <vector>

namespace fc {

struct CanvasVertex {
    /// In pixels of the viewport.
    Vec2 position;
    Vec2 uv;
    /// Premultiplied.
    Rgba8 color;
    /// Its meaning is the shader's.
    Vec2 shading;
};

/// The triangles of one frame of the canvas, gathered into as few draws as their overlapping allows.
class CanvasDrawList {
public:
    enum class Shader { Plain, Image, Text };

    /// What triangles must have in common to be drawn together.
    struct State {
        Shader shader = Shader::Image;
        const Texture* texture = nullptr;
        /// In pixels of the viewport.
        PixelRect clip;

        bool operator==(const State&) const = default;
    };

    explicit CanvasDrawList(const std::filesystem::path& shaderFolder);

    /// Three vertices a triangle. They appear over everything added before.
    void Add(const State& state, std::span<const CanvasVertex> triangles);
    void Discard() { m_batchCount = 0; }
    /// Between these two, triangles join their like whatever lies over those.
    void BeginUnordered() { m_unorderedFrom = m_batchCount; }
    void EndUnordered() { m_unorderedFrom.reset(); }
    /// Draws everything into the bound target and empties the list.
    void Flush(const PixelRect& viewport, DrawStats& stats);

private:
    struct Batch {
        State state;
        std::vector<CanvasVertex> vertices;
        std::vector<Rect> covered;
    };

    Batch& BatchFor(const State& state, const Rect& bounds);

    std::array<ShaderProgram, 3> m_shaders;
    GpuBuffer m_buffer{GpuBuffer::Kind::Vertices, GpuBuffer::Usage::Stream};
    VertexArray m_vertexArray;
    /// Those past `m_batchCount` are kept for their memory.
    std::vector<Batch> m_batches;
    std::size_t m_batchCount = 0;
    std::optional<std::size_t> m_unorderedFrom;
    std::vector<CanvasVertex> m_upload;
};

} // namespace fc
