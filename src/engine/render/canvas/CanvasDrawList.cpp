/*
 * Collects triangles into batches that share a state, then draws the batches in order. Adding
 * clips the bounds, looks for a batch that can take the triangles without changing what covers
 * what, and records the area covered for later searches. Flushing uploads all vertices at once and
 * issues one draw per batch. Batches past the count are spare and get reused.
 */
#include "engine/render/canvas/CanvasDrawList.h"

#include "engine/render/gl/GlCommands.h"

#include <algorithm>
#include <cstddef>

namespace fc {
namespace {

bool Overlap(const Rect& a, const Rect& b)
{
    // Strict comparisons let rectangles that merely share an edge count as apart, so neighbours
    // can still be batched.
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

} // namespace

CanvasDrawList::CanvasDrawList(const std::filesystem::path& shaderFolder)
    : m_shaders{ShaderProgram(shaderFolder / "canvas_plain.glsl"),
                ShaderProgram(shaderFolder / "canvas_image.glsl"),
                ShaderProgram(shaderFolder / "canvas_text.glsl")}
{
    m_vertexArray.SetVertices(m_buffer, sizeof(CanvasVertex),
                              {{0, 2, offsetof(CanvasVertex, position)},
                               {1, 2, offsetof(CanvasVertex, uv)},
                               {2, 4, offsetof(CanvasVertex, color), VertexAttribute::Type::NormalizedByte},
                               {3, 2, offsetof(CanvasVertex, shading)}});
}

void CanvasDrawList::Add(const State& state, std::span<const CanvasVertex> triangles)
{
    if (triangles.empty())
        return;
    Rect bounds{triangles.front().position, triangles.front().position};
    for (const CanvasVertex& vertex : triangles)
        bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
    const PixelRect& clip = state.clip;
    // Only the visible part counts for overlap. The vertices themselves stay whole, and the
    // scissor cuts them when drawn.
    bounds = bounds.Intersection({Vec2(clip.x, clip.y), Vec2(clip.x + clip.width, clip.y + clip.height)});
    if (bounds.IsEmpty())
        return;

    Batch& batch = BatchFor(state, bounds);
    batch.vertices.insert(batch.vertices.end(), triangles.begin(), triangles.end());
    batch.covered.push_back(bounds);
}

CanvasDrawList::Batch& CanvasDrawList::BatchFor(const State& state, const Rect& bounds)
{
    // Triangles may join an earlier batch as long as nothing drawn after that batch lies under them. They
    // take the earliest, which leaves the later ones free for what will lie over them.
    Batch* earliest = nullptr;
    // Walks from the newest batch back. Say an image batch is followed by text covering x 0 to 10:
    // a new image at 20 to 30 passes the text and joins the first batch, while one at 5 to 8 stops
    // there and needs a new batch. In unordered mode the walk ends at the mark instead, and
    // overlap is ignored.
    for (std::size_t i = m_batchCount; i-- > m_unorderedFrom.value_or(0);) {
        Batch& batch = m_batches[i];
        // Tested before the overlap, since triangles appended to a batch are drawn over those
        // already in it.
        if (batch.state == state)
            earliest = &batch;
        if (!m_unorderedFrom &&
            std::ranges::any_of(batch.covered, [&](const Rect& other) { return Overlap(other, bounds); }))
            break;
    }
    if (earliest)
        return *earliest;

    if (m_batchCount == m_batches.size())
        m_batches.emplace_back();
    Batch& batch = m_batches[m_batchCount++];
    batch.state = state;
    batch.vertices.clear();
    batch.covered.clear();
    return batch;
}

void CanvasDrawList::Flush(const PixelRect& viewport, DrawStats& stats)
{
    // The count drops to zero here, but the batches keep their contents, so the span stays
    // readable below.
    const std::span batches(m_batches.data(), std::exchange(m_batchCount, 0));
    m_upload.clear();
    for (const Batch& batch : batches)
        m_upload.insert(m_upload.end(), batch.vertices.begin(), batch.vertices.end());
    m_buffer.Upload(m_upload);

    gl::SetViewport(viewport);
    gl::Apply({.blend = BlendMode::Alpha, .depth = DepthMode::Off, .cullBackFaces = false});
    int first = 0;
    for (const Batch& batch : batches) {
        ShaderProgram& shader = m_shaders[static_cast<std::size_t>(batch.state.shader)];
        shader.Use();
        shader.Set("u_viewportSize", Vec2(viewport.width, viewport.height));
        if (batch.state.texture)
            batch.state.texture->Bind();
        const PixelRect& clip = batch.state.clip;
        gl::SetScissor(PixelRect{viewport.x + clip.x, viewport.y + clip.y, clip.width, clip.height});

        const int count = static_cast<int>(batch.vertices.size());
        m_vertexArray.Draw(first, count);
        stats.Count(count / 3);
        first += count;
    }
    // Lifts the last batch's clip so that it does not cut later drawing.
    gl::SetScissor(std::nullopt);
}

} // namespace fc
