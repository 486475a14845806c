/*
 * Plays effects through fixed pools of sources, one pool per Use. The static calls reach the
 * scene's manager through instance: PlaySound drops what should not be heard, picks a pitch and
 * starts the clip on the source that GetSource hands out. LateUpdate ends the frame by forgetting
 * which clips have started and moving the listener.
 */
#include "core/sound/SFXManager.h"

#include "engine/Engine.h"
#include "engine/base/Error.h"
#include "engine/scene/Camera.h"

#include <algorithm>

namespace fc {
namespace {

/// By `SFXManager::Use`.
constexpr std::array kPoolAmount{2, 4, 4, 12};

} // namespace

SFXManager::SFXManager(Node& node) : Component(node), SceneSingleton(this)
{
    for (std::size_t use = 0; use < m_pools.size(); ++use) {
        for (int i = 0; i < kPoolAmount[use]; ++i)
            m_pools[use].sources.emplace_back(GetEngine().audio);
    }
}

void SFXManager::PlaySound(Use useType, const PlayData& data)
{
    // Services may call this in a scene without a manager, so that case is silent, whereas
    // GetSource throws.
    if (!instance || data.Clip.empty())
        return;

    Engine& engine = instance->GetEngine();
    const AudioClip& clip = engine.audio.Clip(data.Clip);
    // Tested before the pitch roll and GetSource, so a dropped repeat uses up neither a random
    // number nor a turn in the pool.
    if (useType == Use::Sound2D && !instance->IsFirstThisFrame(clip))
        return;

    // A plain sound takes no roll, so that adding one to a screen never changes how a seeded game goes.
    const float pitch =
        data.PitchMin == data.PitchMax ? data.PitchMin : engine.random.Range(data.PitchMin, data.PitchMax);
    GetSource(useType).Play(clip, {.volume = data.Volume * instance->m_volume,
                                   .pitch = pitch,
                                   .positional = useType != Use::Sound2D,
                                   .position = data.Position});
}

AudioSource& SFXManager::GetSource(Use useType)
{
    if (!instance)
        throw Error("The scene has no SFXManager");
    Pool& pool = instance->m_pools.at(static_cast<std::size_t>(useType));
    // The counter only grows, and the remainder picks the source: in a pool of 4, the fifth sound
    // gets source 0 again.
    return pool.sources[pool.next++ % pool.sources.size()];
}

void SFXManager::SetVolume(float volume)
{
    if (instance)
        instance->m_volume = volume;
}

bool SFXManager::IsFirstThisFrame(const AudioClip& clip)
{
    // Clips are compared by address, not by name.
    if (std::ranges::count(m_startedThisFrame, &clip) > 0)
        return false;
    m_startedThisFrame.push_back(&clip);
    return true;
}

void SFXManager::LateUpdate()
{
    m_startedThisFrame.clear();

    Engine& engine = GetEngine();
    if (ListenerTarget)
        engine.audio.SetListenerPosition(ListenerTarget->WorldPosition());
    else if (engine.scene.mainCamera)
        engine.audio.SetListenerPosition(engine.scene.mainCamera->GetNode().WorldPosition());
}

} // namespace fc
