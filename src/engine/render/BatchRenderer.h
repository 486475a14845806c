#pragma once

#include "engine/base/Assets.h"
#include "engine/render/InstanceBatch.h"
#include "engine/render/Viewpoint.h"
#include "engine/render/WeakCache.h"
#include "engine/render/gl/ShaderProgram.h"
#include "engine/render/gl/Texture.h"
#include "engine/render/gl/VertexArray.h"

namespace fc {

/// Draws instance batches, uploading meshes and compiling shaders as it meets them. Needs a GL context.
class BatchRenderer {
public:
    explicit BatchRenderer(const Assets& assets);

    /// Draws into the bound target.
    void Draw(DrawList batches, const Viewpoint& viewpoint, DrawStats& stats);

    /// Takes a smooth-edged picture of its own, with premultiplied alpha. The bound target stays bound.
    Bitmap Capture(const DrawList& batches, const Viewpoint& viewpoint, int width, int height,
                   const Color& background = Color(0.0f));

private:
    struct GpuMesh {
        explicit GpuMesh(const Mesh& mesh);

        GpuBuffer vertices{GpuBuffer::Kind::Vertices};
        GpuBuffer indices{GpuBuffer::Kind::Indices};
        GpuBuffer instances{GpuBuffer::Kind::Vertices, GpuBuffer::Usage::Stream};
        VertexArray array;
    };

    void Apply(const Material& material, const Mat4& viewProjection);

    const Assets& m_assets;
    std::map<std::string, ShaderProgram> m_shaders;
    WeakCache<Mesh, GpuMesh> m_meshes;
    WeakCache<DataTexture, Texture> m_textures;
};

} // namespace fc
