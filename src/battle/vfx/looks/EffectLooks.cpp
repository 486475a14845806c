/*
 * Loads what each named effect looks like and turns the effects in use into batches of mesh
 * instances. The constructor resolves every shape to the index of a batch, so that adding an
 * effect needs no search. For each frame, Begin empties the batches and stores the eye, Add lets
 * each part of a look emit into its batch, and Collect passes on those that received something.
 */
#include "battle/vfx/looks/EffectLooks.h"

#include "engine/base/Error.h"
#include "engine/render/MeshLibrary.h"

namespace fc {
namespace {

constexpr const char* kLooksFile = "effects/looks.xml";
constexpr const char* kShapesFile = "effects/shapes.xml";

} // namespace

EffectLooks::EffectLooks(const Assets& assets)
{
    const MeshLibrary shapes(Element::Load(assets, kShapesFile));
    const Element root = Element::Load(assets, kLooksFile);

    // See-through shapes are painted over one another in the order that the file gives.
    for (const std::string& name : root.List<std::string>("backToFront"))
        BatchFor(shapes.Get(name, root), Emitter::Glowing(DrawOrder::Effects));

    for (const Element& entry : root.children) {
        const auto name = entry.Get<std::string>("name");
        const auto [look, isNew] = m_looks.try_emplace(name);
        // The map keeps the first look of a name, so a repeat is refused here before its parts
        // could be appended to that look.
        if (!isNew)
            entry.Fail("repeats the name", name);

        for (const Element& element : entry.children) {
            const Emitter emitter(element);
            const auto& shape = shapes.Get(element.Get<std::string>("shape"), element);
            look->second.push_back({emitter, BatchFor(shape, emitter.MakeMaterial())});
            element.RejectUnread();
        }
    }
}

const EffectLooks::Look& EffectLooks::Get(const std::string& name) const
{
    const auto found = m_looks.find(name);
    if (found == m_looks.end())
        throw Error("{}: no look for the effect \"{}\"", kLooksFile, name);
    return found->second;
}

void EffectLooks::Begin(const Mat4& eye)
{
    m_eye = eye;
    // Only the instances go. The batches must stay in place, because the parts of every look refer
    // to them by index.
    for (InstanceBatch& batch : m_batches)
        batch.instances.clear();
}

void EffectLooks::Add(const Look& look, const Effect& effect)
{
    for (const Part& part : look)
        part.emitter.Emit(effect, m_eye, m_batches[part.batch].instances);
}

void EffectLooks::Collect(DrawList& batches) const
{
    // Follows the order in which the batches were made, so those that the constructor makes first
    // from the backToFront list also come first here.
    for (const InstanceBatch& batch : m_batches)
        if (!batch.instances.empty())
            batches.push_back(&batch);
}

// Shares a batch between parts with the same mesh and draw order. Nothing else in the material is
// compared: the first caller's material stays for all later ones.
std::size_t EffectLooks::BatchFor(const std::shared_ptr<const Mesh>& shape, const Material& material)
{
    for (std::size_t i = 0; i < m_batches.size(); ++i)
        if (m_batches[i].mesh == shape && m_batches[i].material.order == material.order)
            return i;
    m_batches.push_back({shape, material});
    return m_batches.size() - 1;
}

} // namespace fc
