#pragma once

#include "engine/mvvm/ServiceContainer.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneSingleton.h"

namespace fc {

/// Behaviour attached to a node with `Node::Add`. The constructor is its creation, and can already use the
/// node and the services, so what a component needs is best a reference member:
///
///     IUserDataService& m_userDataService = Service<IUserDataService>();
class Component : public Scope, public Tracked {
public:
    explicit Component(Node& node) : Scope(node.GetScheduler()), m_node(node) {}
    virtual ~Component() = default;

    Node& GetNode() const { return m_node; }
    Engine& GetEngine() const { return m_node.GetEngine(); }

    /// Only an enabled component on an active node is running, and only a running one is updated.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return m_enabled; }
    bool IsRunning() const { return m_running; }

protected:
    template <class Interface>
    Interface& Service() const
    {
        return Services().Resolve<Interface>();
    }

    ServiceContainer& Services() const;

    virtual void OnEnable() {}

    /// Once, before the first update.
    virtual void Start() {}

    /// Fifty times a second of game time.
    virtual void FixedUpdate() {}

    /// Each frame, with its length in game time. `LateUpdate` follows the routines and tweens.
    virtual void Update(float /*deltaTime*/) {}
    virtual void LateUpdate() {}

    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class Node;
    friend class Scene;

    void RefreshActivity();
    void Retire();

    Node& m_node;
    bool m_enabled = true;
    bool m_running = false;
    bool m_started = false;
};

} // namespace fc
