/*
 * Calls a component's hooks when its running state, enabled on an active node, really changes, and
 * shuts it down for good when its node is destroyed.
 */
#include "engine/scene/Component.h"

#include "engine/Engine.h"

namespace fc {

ServiceContainer& Component::Services() const
{
    return GetEngine().services;
}

void Component::SetEnabled(bool enabled)
{
    m_enabled = enabled;
    RefreshActivity();
}

void Component::RefreshActivity()
{
    const bool running = m_enabled && m_node.IsActiveInHierarchy();
    if (running == m_running)
        return;

    // Stored before the hook, so a hook that calls SetEnabled compares with the new state.
    m_running = running;
    if (running)
        OnEnable();
    else
        OnDisable();
}

void Component::Retire()
{
    // The node is already inactive here, so a running component gets OnDisable before OnDestroy.
    RefreshActivity();
    OnDestroy();
    CancelForGood();
    Expire();
}

} // namespace fc
