#pragma once

#include "engine/base/Element.h"
#include "engine/render/Mesh.h"

#include <map>
#include <memory>

namespace fc {

/// Named meshes from a file of `<Mesh name>` elements, each a list of parts.
///
/// Solids are `<Box size>`, `<Wedge size>`, `<Cone radius height sides>` and `<Cylinder radii height sides>`,
/// which stand on their origin, `<Sphere radius sides rings>` and `<Lathe profile sides>`. Lying flat are
/// `<Ring radii sides>`, `<Star radii points>`, `<Fan outline>` (x z pairs, clockwise about the origin) and
/// `<Strip through width>` (pairs of rising z; the width is in x).
/// `<Use mesh>` brings in an earlier mesh.
///
/// A part is dented by `rough`, placed by `at`, `turn` and `scale`, and copied by `row` and `step`, `around`
/// (the y axis) and `mirror` (in x). It is painted `color`, which may fade to a `foot` colour at its lowest
/// or a `rim` colour at its widest; `top` paints the faces that look up.
class MeshLibrary {
public:
    explicit MeshLibrary(const Element& root);

    /// Fails at `user` when there is no such mesh.
    const std::shared_ptr<const Mesh>& Get(const std::string& name, const Element& user) const;

private:
    Mesh ReadShape(const Element& part) const;

    std::map<std::string, std::shared_ptr<const Mesh>> m_meshes;
};

/// The transform given by `at`, `turn` and `scale`.
Mat4 ReadPlacement(const Element& element);

} // namespace fc
