#pragma once

#include "engine/scene/Component.h"

#include <map>

namespace fc {

class Camera;

/// Owns the nodes, runs their components' life cycle, and replaces one named scene by another.
class Scene {
public:
    /// Fills a scene that has just been loaded, given its empty root.
    using Builder = std::function<void(Node& root)>;

    static constexpr float kFixedStep = 0.02f;

    Scene(Engine& engine, Scheduler& scheduler);
    ~Scene();

    /// What is under `Root` ends with the scene; what is under `Persistent` stays.
    Node& Root() const { return *m_root; }
    Node& Persistent() const { return *m_persistent; }

    void Register(std::string name, Builder builder);
    std::vector<std::string> RegisteredNames() const;

    /// Switches at the start of the next frame. An unknown name is an error at once.
    void Load(const std::string& name);
    const std::string& Name() const { return m_name; }

    /// Every running component of a class, oldest first.
    template <class T>
    std::vector<T*> Running() const
    {
        std::vector<T*> found;
        for (Component* component : m_components) {
            if (T* match = component->IsRunning() ? dynamic_cast<T*>(component) : nullptr)
                found.push_back(match);
        }
        return found;
    }

    /// The steps of a frame, in this order.
    void BeginFrame();
    void Update(float deltaTime);
    void LateUpdate();
    void EndFrame();

    /// Destroys every node, the persistent ones too.
    void Clear();

    Engine& GetEngine() const { return m_engine; }
    Scheduler& GetScheduler() const { return m_scheduler; }

    /// The camera through which the player sees and touches the world.
    Ref<Camera> mainCamera;

    /// Emitted before the old scene's nodes are destroyed.
    Signal<> unloading;

private:
    friend class Node;

    Node& Adopt(std::unique_ptr<Node> node);
    void Enlist(Component& component) { m_components.push_back(&component); }
    void NoteDestruction() { m_hasDestroyedNodes = true; }

    template <class Hook>
    void ForEachRunning(Hook hook);

    Engine& m_engine;
    Scheduler& m_scheduler;
    std::vector<std::unique_ptr<Node>> m_nodes;
    std::vector<Component*> m_components;
    bool m_hasDestroyedNodes = false;
    Node* m_root;
    Node* m_persistent;
    float m_fixedTimeOwed = 0;

    std::map<std::string, Builder> m_builders;
    std::string m_name;
    std::string m_nextName;
};

} // namespace fc
