#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace fc {

/// Owns long-lived services and finds them by interface. Named contexts hold further ones, and a look-up
/// searches those too. Services are destroyed last in, first out, after the scene.
class ServiceContainer {
public:
    ServiceContainer() = default;
    ServiceContainer(const ServiceContainer&) = delete;
    ServiceContainer& operator=(const ServiceContainer&) = delete;
    ~ServiceContainer() { Clear(); }

    template <class Interface, class Service>
    Service& Register(std::unique_ptr<Service> service)
    {
        Service& registered = *service;
        m_services.push_back({&typeid(Interface), static_cast<Interface*>(&registered), std::move(service)});
        return registered;
    }

    /// Makes an object that somebody else owns known under an interface.
    template <class Interface>
    void Expose(Interface& service)
    {
        m_services.push_back({&typeid(Interface), &service, nullptr});
    }

    template <class Interface>
    Interface* Find() const
    {
        return static_cast<Interface*>(Find(typeid(Interface)));
    }

    /// Throws when nothing is registered for the interface.
    template <class Interface>
    Interface& Resolve() const
    {
        return *static_cast<Interface*>(Resolve(typeid(Interface)));
    }

    /// The context of that key, made on first use.
    ServiceContainer& Context(std::string_view key);

    void Clear();

private:
    struct Entry {
        const std::type_info* type;
        void* service;
        std::shared_ptr<void> owner;
    };

    void* Find(const std::type_info& type) const;
    void* Resolve(const std::type_info& type) const;

    std::vector<Entry> m_services;
    std::vector<std::pair<std::string, std::unique_ptr<ServiceContainer>>> m_contexts;
};

} // namespace fc
