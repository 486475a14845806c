/*
 * Finds a service by the exact interface it was registered under, looking at a container's own
 * entries before its contexts, so that of two matches in one list the earlier wins.
 */
#include "engine/mvvm/ServiceContainer.h"

#include "engine/base/Error.h"

namespace fc {

ServiceContainer& ServiceContainer::Context(std::string_view key)
{
    for (const auto& [name, context] : m_contexts) {
        if (name == key)
            return *context;
    }
    return *m_contexts.emplace_back(key, std::make_unique<ServiceContainer>()).second;
}

void ServiceContainer::Clear()
{
    for (; !m_contexts.empty(); m_contexts.pop_back())
        m_contexts.back().second->Clear();
    while (!m_services.empty()) {
        // The entry is off the list before its service is destroyed, so a destructor that looks
        // services up cannot find this entry.
        const std::shared_ptr<void> leaving = std::move(m_services.back().owner);
        m_services.pop_back();
    }
}

void* ServiceContainer::Find(const std::type_info& type) const
{
    for (const Entry& entry : m_services) {
        if (*entry.type == type)
            return entry.service;
    }
    for (const auto& [name, context] : m_contexts) {
        if (void* service = context->Find(type))
            return service;
    }
    return nullptr;
}

void* ServiceContainer::Resolve(const std::type_info& type) const
{
    if (void* service = Find(type))
        return service;
    throw Error("no service is registered for {}", type.name());
}

} // namespace fc
