#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"

#include <array>
#include <deque>
#include <string_view>
#include <vector>

namespace fc {

/// Plays the sound effects, through one small pool of sources for each use. The clips are listed in
/// assets/audio/README.md. A scene that has no manager is silent.
class SFXManager : public Component, public SceneSingleton<SFXManager> {
public:
    /// All but Sound2D are heard from their place in the world.
    enum class Use { Player, Enemies, WorldSound, Sound2D };

    struct PlayData {
        /// The clip's name; none plays nothing.
        std::string_view Clip;
        Vec3 Position{0};
        float PitchMin = 1;
        float PitchMax = 1;
        /// Before the player's effect volume.
        float Volume = 1;
    };

    static constexpr std::string_view MergeUsedSound = "merge";
    static constexpr std::string_view SelectUnitSound = "select";
    static constexpr std::string_view BingBornClip = "born";
    static constexpr std::string_view PvpClipSound = "pvp";
    static constexpr std::string_view InternalPayClip = "purchase";

    explicit SFXManager(Node& node);

    /// The usual case: `SFXManager::Play("click")`.
    static void Play(std::string_view clip) { PlaySound(Use::Sound2D, {.Clip = clip}); }

    /// Sound2D plays a clip once a frame: a dozen merges at once would add up to a bang.
    static void PlaySound(Use useType, const PlayData& data);

    /// The pool's next source in turn, even if it is still playing: the oldest sound is the one cut off.
    static AudioSource& GetSource(Use useType);

    /// The player's effect volume. Sounds that are playing keep theirs.
    static void SetVolume(float volume);
    static float GetVolume() { return instance ? instance->m_volume : 0; }

    /// What the listener follows; the main camera while there is none.
    Ref<Node> ListenerTarget;

protected:
    void LateUpdate() override;

private:
    struct Pool {
        std::deque<AudioSource> sources;
        std::size_t next = 0;
    };

    bool IsFirstThisFrame(const AudioClip& clip);

    std::array<Pool, 4> m_pools;
    std::vector<const AudioClip*> m_startedThisFrame;
    float m_volume = 1;
};

} // namespace fc
