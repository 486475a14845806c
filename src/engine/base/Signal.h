/*
 * Ties handlers to an event through slots: the subscription owns its slot, while the signal's list
 * holds only a weak pointer to it. Letting go of the subscription therefore disconnects the
 * handler without touching the signal, which may already be gone. An emission shares ownership of
 * the list and counts itself there, so that connecting knows when entries must keep their places.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace fc {

/// Keeps a handler connected for as long as the handle lives.
class Subscription {
public:
    // Free of the signal's argument types, so that one subscription type serves every signal.
    struct Slot {
        bool connected = true;
    };

    Subscription() = default;
    explicit Subscription(std::shared_ptr<Slot> slot) : m_slot(std::move(slot)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept
    {
        Dispose();
        m_slot = std::move(other.m_slot);
        return *this;
    }
    ~Subscription() { Dispose(); }

    void Dispose()
    {
        // Dropping the slot is not enough: while its handler runs, Emit holds it too, and a nested
        // emission would still find it.
        if (m_slot)
            m_slot->connected = false;
        m_slot.reset();
    }

private:
    std::shared_ptr<Slot> m_slot;
};

/// Calls its handlers at once, inside `Emit`. A handler may connect, dispose, emit again or destroy the
/// signal; one that is connected meanwhile first hears the next emission.
template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    [[nodiscard]] Subscription Connect(Handler handler)
    {
        if (!m_list)
            m_list = std::make_shared<List>();
        // Sweeps expired slots only when the vector would have to grow, and not during an
        // emission, whose indices would shift.
        if (m_list->emitting == 0 && m_list->slots.size() == m_list->slots.capacity())
            std::erase_if(m_list->slots, [](const auto& slot) { return slot.expired(); });

        auto slot = std::make_shared<Slot>();
        slot->handler = std::move(handler);
        m_list->slots.push_back(slot);
        return Subscription(std::move(slot));
    }

    void Emit(Args... args) const
    {
        if (!m_list)
            return;

        const Emission emission(m_list);
        // Indices outlast the reallocation that a handler's Connect may cause.
        for (std::size_t i = 0, count = emission.list->slots.size(); i < count; ++i) {
            if (const auto slot = emission.list->slots[i].lock(); slot && slot->connected)
                slot->handler(args...);
        }
    }

private:
    struct Slot : Subscription::Slot {
        Handler handler;
    };

    struct List {
        std::vector<std::weak_ptr<Slot>> slots;
        int emitting = 0;
    };

    struct Emission {
        explicit Emission(std::shared_ptr<List> held) : list(std::move(held)) { ++list->emitting; }
        ~Emission() { --list->emitting; }
        std::shared_ptr<List> list;
    };

    std::shared_ptr<List> m_list;
};

} // namespace fc
