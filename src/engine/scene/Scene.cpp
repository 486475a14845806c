/*
 * Keeps the nodes of a scene alive and drives their components through each frame. Load only
 * records a name; BeginFrame makes the switch, tearing down the old root and running the builder
 * on a fresh one. Update and LateUpdate pass their hooks through ForEachRunning, which starts a
 * component before its first hook. Destroyed nodes stay in memory until EndFrame frees them, so
 * pointers to them hold during a pass.
 */
#include "engine/scene/Scene.h"

#include "engine/base/Error.h"
#include "engine/base/Log.h"

#include <algorithm>

namespace fc {

Scene::Scene(Engine& engine, Scheduler& scheduler) : m_engine(engine), m_scheduler(scheduler)
{
    m_root = &Adopt(std::make_unique<Node>(*this, nullptr));
    m_persistent = &Adopt(std::make_unique<Node>(*this, nullptr));
}

Scene::~Scene()
{
    Clear();
}

void Scene::Register(std::string name, Builder builder)
{
    m_builders[std::move(name)] = std::move(builder);
}

std::vector<std::string> Scene::RegisteredNames() const
{
    std::vector<std::string> names;
    for (const auto& [name, builder] : m_builders)
        names.push_back(name);
    return names;
}

void Scene::Load(const std::string& name)
{
    if (!m_builders.contains(name))
        throw Error("no scene \"{}\"; there are: {}", name, fmt::join(RegisteredNames(), ", "));
    m_nextName = name;
}

void Scene::BeginFrame()
{
    if (m_nextName.empty())
        return;

    unloading.Emit();
    m_root->Destroy();
    m_root = &Adopt(std::make_unique<Node>(*this, nullptr));
    // Frees the old tree now, so that the builder starts without it; m_root already points at the
    // new node.
    EndFrame();

    // Empties the pending name before the builder runs, so a Load made by the builder is kept for
    // the next frame.
    m_name = std::exchange(m_nextName, {});
    Log::Guarded([this] { m_builders.at(m_name)(*m_root); });
}

template <class Hook>
void Scene::ForEachRunning(Hook hook)
{
    // By index: a hook may add components, which join this same pass.
    for (std::size_t i = 0; i < m_components.size(); ++i) {
        Component& component = *m_components[i];
        if (component.m_running && !std::exchange(component.m_started, true))
            Log::Guarded([&] { component.Start(); });
        // Checked again, since Start may have stopped the component.
        if (component.m_running)
            Log::Guarded([&] { hook(component); });
    }
}

void Scene::Update(float deltaTime)
{
    // With nothing owed, a delta of 0.05 runs two steps and carries about 0.01 into the next
    // frame.
    for (m_fixedTimeOwed += deltaTime; m_fixedTimeOwed >= kFixedStep; m_fixedTimeOwed -= kFixedStep)
        ForEachRunning([](Component& component) { component.FixedUpdate(); });
    ForEachRunning([deltaTime](Component& component) { component.Update(deltaTime); });
}

void Scene::LateUpdate()
{
    ForEachRunning([](Component& component) { component.LateUpdate(); });
}

void Scene::EndFrame()
{
    // A destructor may destroy further nodes, so the dead leave the lists before they are freed.
    while (std::exchange(m_hasDestroyedNodes, false)) {
        std::erase_if(m_components, [](Component* component) { return component->m_node.IsDestroyed(); });

        std::vector<std::unique_ptr<Node>> dead;
        for (auto& node : m_nodes) {
            if (node->IsDestroyed())
                dead.push_back(std::move(node));
        }
        std::erase(m_nodes, nullptr);

        // Components go first, while the nodes they refer to are all still there.
        for (const auto& node : dead)
            node->ReleaseComponents();
    }
}

void Scene::Clear()
{
    m_root->DestroyChildren();
    m_persistent->DestroyChildren();
    m_root->Destroy();
    m_root = &Adopt(std::make_unique<Node>(*this, nullptr));
    EndFrame();
}

Node& Scene::Adopt(std::unique_ptr<Node> node)
{
    // The list holds pointers, so the returned reference stays good as the list grows.
    return *m_nodes.emplace_back(std::move(node));
}

} // namespace fc
