#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/time/Scope.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace fc {

class Component;
class Engine;
class Scene;

/// An object of the scene tree: a name, a transform, children and components.
class Node : public Scope, public Tracked {
public:
    Node(Scene& scene, Node* parent);
    virtual ~Node();

    template <class T = Node>
    T& AddChild(std::string childName = {})
    {
        return static_cast<T&>(Adopt(std::make_unique<T>(m_scene, this), std::move(childName)));
    }

    /// Creates a component as `T(node, args...)`.
    template <class T, class... Args>
    T& Add(Args&&... args)
    {
        return static_cast<T&>(Adopt(std::make_unique<T>(*this, std::forward<Args>(args)...)));
    }

    /// The first component of that class on this node.
    template <class T>
    T* Get() const
    {
        for (const auto& component : m_components) {
            if (T* found = dynamic_cast<T*>(component.get()))
                return found;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetAll() const
    {
        std::vector<T*> all;
        for (const auto& component : m_components) {
            if (T* found = dynamic_cast<T*>(component.get()))
                all.push_back(found);
        }
        return all;
    }

    /// The first on this node or on the nearest one above it that has one.
    template <class T>
    T* GetInParents() const
    {
        T* found = Get<T>();
        return found || !m_parent ? found : m_parent->GetInParents<T>();
    }

    /// The shallowest node of that name below this one.
    Node* FindNode(std::string_view wanted) const;

    Node* Parent() const { return m_parent; }
    const std::vector<Node*>& Children() const { return m_children; }
    bool IsInside(const Node& ancestor) const;

    /// Makes this the last child of `parent`, keeping its local placement. Later children draw on top.
    void SetParent(Node& parent);

    /// An inactive node and all below it are not updated, drawn or touched.
    void SetActive(bool active);
    bool IsActive() const { return m_active; }
    bool IsActiveInHierarchy() const { return m_activeInHierarchy; }

    /// Takes the node and all below it out of the game at once. Their memory lasts until the frame ends,
    /// so this is safe from the node's own handlers, routines and tweens.
    void Destroy();
    void DestroyChildren();
    bool IsDestroyed() const { return m_destroyed; }

    Mat4 LocalMatrix() const;
    Mat4 WorldMatrix() const;
    Vec3 WorldPosition() const;
    void SetWorldPosition(Vec3 world);
    Quat WorldRotation() const;

    /// The point of the parent's space from which `position` is measured.
    virtual Vec3 Origin() const { return Vec3(0); }

    Scene& GetScene() const { return m_scene; }
    Engine& GetEngine() const;

    std::string name;
    Vec3 position{0};
    Vec3 rotation{0};
    Vec3 scale{1};

private:
    friend class Scene;

    Node& Adopt(std::unique_ptr<Node> child, std::string childName);
    Component& Adopt(std::unique_ptr<Component> component);
    void RefreshActivity();
    void Retire();
    void ReleaseComponents();

    Scene& m_scene;
    Node* m_parent;
    std::vector<Node*> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
    bool m_active = true;
    bool m_activeInHierarchy;
    bool m_destroyed = false;
};

} // namespace fc
