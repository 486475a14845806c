#pragma once

namespace fc {

/// Gives a class of which a scene has one its `instance`, for as long as it exists.
template <class T>
class SceneSingleton {
public:
    static inline T* instance = nullptr;

protected:
    /// Pass `this`.
    explicit SceneSingleton(T* self) : m_self(self) { instance = self; }
    ~SceneSingleton()
    {
        if (instance == m_self)
            instance = nullptr;
    }

private:
    T* m_self;
};

} // namespace fc
