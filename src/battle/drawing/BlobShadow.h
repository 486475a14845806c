#pragma once

#include <memory>

namespace fc {

struct Material;
struct Mesh;

/// A square on the ground, a little to the side that the sun does not reach, and the material that rounds it.
std::shared_ptr<const Mesh> MakeBlobShadowMesh();
std::shared_ptr<const Material> MakeBlobShadowMaterial();

} // namespace fc
