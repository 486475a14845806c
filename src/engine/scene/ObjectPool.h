#pragma once

#include "engine/scene/Component.h"

namespace fc {

/// Makes and tidies the objects of a pool. `T` is a kind of node or of component.
template <class T>
class ObjectFactory {
public:
    virtual ~ObjectFactory() = default;

    virtual T& Create() = 0;

    /// Called for a new object too, so that one from the pool always starts out the same.
    virtual void Reset(T& object) { NodeOf(object).SetActive(false); }
    virtual void Destroy(T& object) { NodeOf(object).Destroy(); }

private:
    static Node& NodeOf(Node& node) { return node; }
    static Node& NodeOf(Component& component) { return component.GetNode(); }
};

/// Reuses scene objects. It makes a new one when none is idle, and keeps at most `maxIdle` idle. The
/// objects belong to their parent node, not to the pool.
template <class T>
class ObjectPool {
public:
    ObjectPool(std::unique_ptr<ObjectFactory<T>> factory, int initialSize, int maxIdle)
        : m_factory(std::move(factory)), m_maxIdle(maxIdle)
    {
        for (int i = 0; i < initialSize; ++i)
            Free(m_factory->Create());
    }

    T& Allocate()
    {
        while (!m_idle.empty()) {
            T* idle = m_idle.back().Get();
            m_idle.pop_back();
            if (idle)
                return *idle;
        }
        T& made = m_factory->Create();
        m_factory->Reset(made);
        return made;
    }

    void Free(T& object)
    {
        if (IdleCount() >= m_maxIdle)
            return m_factory->Destroy(object);
        m_factory->Reset(object);
        m_idle.emplace_back(object);
    }

    int IdleCount() const { return static_cast<int>(m_idle.size()); }

private:
    std::unique_ptr<ObjectFactory<T>> m_factory;
    int m_maxIdle;
    std::vector<Ref<T>> m_idle;
};

} // namespace fc
