/*
 * Turns a list of instance batches into one instanced GL draw per batch. Draw drops the empty
 * batches, sorts the rest by material order, and for each one sets up shader, uniforms, data table
 * and render state before it uploads the instances and draws. Shaders are kept by name, and GPU
 * meshes and data textures by the shared object they were made from. Capture runs the same path
 * into a framebuffer of its own and reads the pixels back.
 */
#include "engine/render/BatchRenderer.h"

#include "engine/render/gl/Framebuffer.h"
#include "engine/render/gl/GlCommands.h"

#include <algorithm>

namespace fc {

BatchRenderer::GpuMesh::GpuMesh(const Mesh& mesh)
{
    vertices.Upload(mesh.vertices);
    indices.Upload(mesh.indices);
    array.SetIndices(indices);

    // The locations are those of mesh.glsl.
    array.SetVertices(vertices, sizeof(MeshVertex),
                      {{0, 3, offsetof(MeshVertex, position)},
                       {1, 3, offsetof(MeshVertex, normal)},
                       {2, 4, offsetof(MeshVertex, color), VertexAttribute::Type::NormalizedByte},
                       {3, 2, offsetof(MeshVertex, uv)}});
    // A matrix is passed as four attributes of three floats, because the bottom row of a transform
    // is not needed. The columns still lie a whole Vec4 apart, so column(3) starts 48 bytes into
    // the transform.
    const auto column = [](std::size_t index) {
        return offsetof(Instance, transform) + index * sizeof(Vec4);
    };
    array.SetInstances(instances, sizeof(Instance),
                       {{4, 3, column(0)},
                        {5, 3, column(1)},
                        {6, 3, column(2)},
                        {7, 3, column(3)},
                        {8, 4, offsetof(Instance, color)},
                        {9, 4, offsetof(Instance, params)}});
}

BatchRenderer::BatchRenderer(const Assets& assets) : m_assets(assets) {}

void BatchRenderer::Draw(DrawList batches, const Viewpoint& viewpoint, DrawStats& stats)
{
    // The list is a copy, so the caller's own stays as it was. Batches without a mesh must go
    // first, since the loop below dereferences it.
    std::erase_if(batches,
                  [](const InstanceBatch* batch) { return !batch->mesh || batch->instances.empty(); });
    std::ranges::stable_sort(batches, {}, [](const InstanceBatch* batch) { return batch->material.order; });

    const Mat4 viewProjection = viewpoint.projection * viewpoint.view;
    for (const InstanceBatch* batch : batches) {
        Apply(batch->material, viewProjection);

        const int triangles = batch->mesh->TriangleCount();
        const int copies = static_cast<int>(batch->instances.size());
        GpuMesh& mesh = m_meshes.Get(batch->mesh, [batch] { return GpuMesh(*batch->mesh); });
        // Batches that share a mesh also share this buffer, so each upload has to come directly
        // before its own draw.
        mesh.instances.Upload(batch->instances);
        // A mesh of 12 triangles with 50 instances draws 36 indices 50 times and counts as 600
        // triangles.
        mesh.array.DrawIndexed(0, triangles * 3, copies);
        stats.Count(triangles * copies);
    }
}

Bitmap BatchRenderer::Capture(const DrawList& batches, const Viewpoint& viewpoint, int width, int height,
                              const Color& background)
{
    // Stands before the bind, so that it meets the caller's target and not the new one.
    const gl::TargetKeeper keeper;
    Framebuffer target(width, height, Framebuffer::kSmooth);
    target.Bind();
    // A scissor left over from earlier drawing would also limit the clear.
    gl::SetScissor(std::nullopt);
    gl::Clear(background);
    DrawStats uncounted;
    Draw(batches, viewpoint, uncounted);
    target.Resolve();
    return target.ReadPixels();
}

void BatchRenderer::Apply(const Material& material, const Mat4& viewProjection)
{
    auto found = m_shaders.find(material.shader);
    // Built on first use and kept as long as the renderer; the material name "lit" leads to
    // shaders/lit.glsl.
    if (found == m_shaders.end())
        found = m_shaders.try_emplace(material.shader, m_assets.Path("shaders/" + material.shader + ".glsl"))
                    .first;

    ShaderProgram& shader = found->second;
    shader.Use();
    shader.Set("u_viewProjection", viewProjection);
    shader.Set("u_color", material.color);
    for (const auto& [name, value] : material.uniforms)
        shader.Set(name, value);

    if (const auto& data = material.data) {
        const auto upload = [&data] {
            return Texture(data->width, data->height, TextureFormat::Rgba32F, TextureFilter::Nearest,
                           data->texels.data());
        };
        m_textures.Get(data, upload).Bind();
    }
    gl::Apply(material.state);
}

} // namespace fc
