#pragma once

#include "engine/base/Signal.h"

#include <concepts>
#include <typeinfo>

namespace fc {

/// The object that published a message. Only good for the length of the publication.
class Sender {
public:
    Sender() = default;
    Sender(std::nullptr_t) {}

    template <class T>
    Sender(T* object) : m_object(const_cast<std::remove_const_t<T>*>(object)), m_type(&typeid(T))
    {
    }

    /// The publisher, if it named itself as exactly this class.
    template <class T>
    T* As() const
    {
        return m_type && *m_type == typeid(T) ? static_cast<T*>(m_object) : nullptr;
    }

private:
    void* m_object = nullptr;
    const std::type_info* m_type = nullptr;
};

struct GameMessage {
    Sender sender;
};

/// Carries messages between components. A message's class is its address; every subscriber is called at
/// once, inside `Publish`.
class MessageHub {
public:
    template <std::derived_from<GameMessage> Message>
    [[nodiscard]] static Subscription Subscribe(std::function<void(const Message&)> handler)
    {
        return Channel<Message>().Connect(std::move(handler));
    }

    template <std::derived_from<GameMessage> Message>
    static void Publish(const Message& message)
    {
        Channel<Message>().Emit(message);
    }

private:
    template <class Message>
    static Signal<const Message&>& Channel()
    {
        static Signal<const Message&> channel;
        return channel;
    }
};

} // namespace fc
