/*
 * Keeps the scene tree: parent links, activity, destruction and transforms. The scene takes over
 * child nodes while m_children holds plain pointers; components belong to their node. Activity is
 * cached in each node and pushed downwards by RefreshActivity, which stops where nothing changes.
 * Hooks run in the middle of these walks and may alter the tree, which explains the copies, index
 * loops and early flags.
 */
#include "engine/scene/Node.h"

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace fc {

// Only takes on the parent's activity; Adopt is what lists the node among its parent's children.
Node::Node(Scene& scene, Node* parent)
    : Scope(scene.GetScheduler()), m_scene(scene), m_parent(parent),
      m_activeInHierarchy(!parent || parent->m_activeInHierarchy)
{
}

Node::~Node() = default;

void Node::ReleaseComponents()
{
    // Removes the last first, so a component's destructor may still use those added before it.
    while (!m_components.empty())
        m_components.pop_back();
}

Engine& Node::GetEngine() const
{
    return m_scene.GetEngine();
}

Node& Node::Adopt(std::unique_ptr<Node> child, std::string childName)
{
    Node& adopted = m_scene.Adopt(std::move(child));
    adopted.name = std::move(childName);
    m_children.push_back(&adopted);
    // A hook may add a child while this node is being destroyed; it shares that fate at once.
    if (m_destroyed)
        adopted.Destroy();
    return adopted;
}

Component& Node::Adopt(std::unique_ptr<Component> component)
{
    Component& adopted = *m_components.emplace_back(std::move(component));
    if (m_destroyed) {
        adopted.Retire();
        return adopted;
    }
    // Enlisted before its activity is refreshed, so the scene already knows the component when
    // OnEnable runs.
    m_scene.Enlist(adopted);
    adopted.RefreshActivity();
    return adopted;
}

Node* Node::FindNode(std::string_view wanted) const
{
    // The list grows as it is walked, level by level, so a nearer match wins. Indexing survives
    // the reallocation that insert may cause.
    std::vector<Node*> queue = m_children;
    for (std::size_t i = 0; i < queue.size(); ++i) {
        Node* node = queue[i];
        if (node->name == wanted)
            return node;
        queue.insert(queue.end(), node->m_children.begin(), node->m_children.end());
    }
    return nullptr;
}

bool Node::IsInside(const Node& ancestor) const
{
    return this == &ancestor || (m_parent && m_parent->IsInside(ancestor));
}

void Node::SetParent(Node& parent)
{
    // Moving a node under a destroyed parent destroys it too; if it is itself destroyed already,
    // Destroy does nothing.
    if (m_destroyed || parent.m_destroyed)
        return Destroy();

    // Expects a node that already has a parent, so not the root.
    std::erase(m_parent->m_children, this);
    m_parent = &parent;
    parent.m_children.push_back(this);
    RefreshActivity();
}

void Node::SetActive(bool active)
{
    m_active = active;
    RefreshActivity();
}

void Node::RefreshActivity()
{
    const bool active = m_active && !m_destroyed && (!m_parent || m_parent->m_activeInHierarchy);
    if (active == m_activeInHierarchy)
        return;

    // The hooks may add components, and add or destroy children.
    m_activeInHierarchy = active;
    for (std::size_t i = 0; i < m_components.size(); ++i)
        m_components[i]->RefreshActivity();
    for (Node* child : std::vector(m_children))
        child->RefreshActivity();
}

void Node::Destroy()
{
    if (m_destroyed)
        return;

    Retire();
    // Finds nothing when DestroyChildren has already taken the node off the list.
    if (m_parent)
        std::erase(m_parent->m_children, this);
}

void Node::DestroyChildren()
{
    while (!m_children.empty()) {
        Node* last = m_children.back();
        // Popped before it is destroyed, so the loop advances even if the child is already being
        // destroyed and returns early.
        m_children.pop_back();
        last->Destroy();
    }
}

void Node::Retire()
{
    // Set before any hook runs: a nested Destroy then returns at once, and components added
    // meanwhile are retired by Adopt.
    m_destroyed = true;
    m_activeInHierarchy = false;
    // Last to first, and before the children, so the hooks still find the children in place.
    for (std::size_t i = m_components.size(); i-- > 0;)
        m_components[i]->Retire();
    CancelForGood();
    DestroyChildren();
    Expire();
    m_scene.NoteDestruction();
}

Mat4 Node::LocalMatrix() const
{
    return Compose(Origin() + position, rotation == Vec3(0) ? kNoRotation : FromEuler(rotation), scale);
}

Mat4 Node::WorldMatrix() const
{
    return m_parent ? m_parent->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

Vec3 Node::WorldPosition() const
{
    const Vec4 local(Origin() + position, 1);
    // The node's own rotation and scale do not move its origin, so only the parent's matrix is
    // needed.
    return m_parent ? m_parent->WorldMatrix() * local : local;
}

void Node::SetWorldPosition(Vec3 world)
{
    // Inside a parent that is scaled to nothing, every place is the same place.
    const Mat4 parent = m_parent ? m_parent->WorldMatrix() : Mat4(1);
    // The determinant is the volume scale: 0.001 on each axis gives 1e-9 and passes, while 0 on
    // one axis fails and leaves the position unchanged.
    if (std::abs(glm::determinant(parent)) > 1e-12f)
        position = Vec3(glm::inverse(parent) * Vec4(world, 1)) - Origin();
}

Quat Node::WorldRotation() const
{
    return m_parent ? m_parent->WorldRotation() * FromEuler(rotation) : FromEuler(rotation);
}

} // namespace fc
