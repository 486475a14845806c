/*
 * Ties one pooled effect to the life of its holder. The handle is looked up again in each
 * operation, so an effect that the pool has already taken back counts as none held.
 */
#include "battle/vfx/HeldEffect.h"

#include "battle/vfx/VFXObjectPool.h"

namespace fc {

Effect* HeldEffect::Find() const
{
    // The scene may go before the units do.
    return m_handle && VFXObjectPool::instance ? VFXObjectPool::instance->Find(m_handle) : nullptr;
}

void HeldEffect::Take(std::string_view name, bool local)
{
    if (!Find() && VFXObjectPool::instance)
        m_handle = VFXObjectPool::instance->Create(name, Vec3(0.0f), local);
}

void HeldEffect::Release()
{
    if (Find())
        VFXObjectPool::instance->Release(m_handle);
    // Cleared even when the lookup finds nothing, which makes a second call harmless.
    m_handle = {};
}

void HeldEffect::Place(Vec3 position, Quat rotation)
{
    if (Effect* effect = Find()) {
        effect->position = position;
        effect->rotation = rotation;
    }
}

void HeldEffect::SetScale(Vec3 scale)
{
    if (Effect* effect = Find())
        effect->scale = scale;
}

} // namespace fc
