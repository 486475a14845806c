#pragma once

#include "battle/vfx/Effect.h"

#include <string_view>

namespace fc {

/// An effect on loan from the scene's pool, given back when its holder goes. While it holds none, as with a
/// name that the database lacks, moving it does nothing.
class HeldEffect {
public:
    HeldEffect() = default;
    HeldEffect(const HeldEffect&) = delete;
    HeldEffect& operator=(const HeldEffect&) = delete;
    ~HeldEffect() { Release(); }

    /// Keeps the one it holds, if any.
    void Take(std::string_view name, bool local);
    void Release();

    void Place(Vec3 position, Quat rotation);
    void SetScale(Vec3 scale);

private:
    Effect* Find() const;

    EffectHandle m_handle;
};

} // namespace fc
