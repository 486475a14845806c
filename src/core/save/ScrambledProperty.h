#pragma once

#include "engine/mvvm/Property.h"

#include <utility>

namespace fc {

/// A `Property<int>` whose value never lies in memory as the player sees it, which defeats memory scanners.
class ScrambledProperty {
public:
    static constexpr int EncryptionInt(int value) { return value ^ kCryptoKey; }
    static constexpr int DecryptInt(int value) { return value ^ kCryptoKey; }

    int Get() const { return DecryptInt(m_scrambled.Get()); }
    void Set(int value) { m_scrambled.Set(EncryptionInt(value)); }
    operator int() const { return Get(); }

    ScrambledProperty& operator=(int value)
    {
        Set(value);
        return *this;
    }

    template <class Observer>
    [[nodiscard]] Subscription Observe(Observer observer) const
    {
        return m_scrambled.Observe(
            [observer = std::move(observer)](int scrambled) mutable { observer(DecryptInt(scrambled)); });
    }

private:
    static constexpr int kCryptoKey = 0x5A3C96E1;

    Property<int> m_scrambled{EncryptionInt(0)};
};

} // namespace fc
