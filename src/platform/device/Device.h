#pragma once

#include "engine/mvvm/ServiceContainer.h"
#include "engine/time/Scope.h"
#include "platform/device/JavaHost.h"

#include <filesystem>

namespace fc {

class Engine;
class Node;

/// What the static SDK facades stand on for one run of the game: the host, the delivery of its messages,
/// and all of their state, which therefore ends with the engine.
class Device : public Scope {
public:
    static constexpr const char* kProductName = "Fennowcrag";

    /// Registers a device among the engine's services; do so before the first use of any facade.
    static Device& Install(Engine& engine, std::unique_ptr<JavaHost> host);

    /// Throws when none is installed.
    static Device& Current();
    static JavaHost& Java() { return *Current().m_host; }

    /// The state of a facade. Its first use makes it, and runs its `Start` if it has one.
    template <class State>
    static State& Static()
    {
        ServiceContainer& states = Current().m_states;
        if (State* known = states.Find<State>())
            return *known;

        // Registered first, since starting usually calls on the facade itself.
        State& state = states.Register<State>(std::make_unique<State>());
        if constexpr (requires { state.Start(); })
            state.Start();
        return state;
    }

    /// A new scene object that is kept from scene to scene.
    static Node& AddObject(std::string name);

    /// Where a picture that is to be shared goes. The folder is created.
    static std::filesystem::path PicturePath(std::string_view suffix);

    Device(Engine& runningEngine, std::unique_ptr<JavaHost> host);
    ~Device();

    Engine& engine;

private:
    Routine DeliverMessages();
    void Deliver(const JavaMessage& message) const;

    std::unique_ptr<JavaHost> m_host;
    ServiceContainer m_states;
};

} // namespace fc
