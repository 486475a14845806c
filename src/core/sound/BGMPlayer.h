#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"

#include <deque>

namespace fc {

enum class BGMType { StartupView, BattleView, StartBattle };

/// Plays the music, one looping track at a time, and fades from one to the next in a second.
class BGMPlayer : public Component, public SceneSingleton<BGMPlayer> {
public:
    explicit BGMPlayer(Node& node);

    /// Fades the other tracks out, and after `wait` seconds this one in. The track that is on plays on.
    void PlayBGM(BGMType type, float wait = 0);

    /// The player's music volume. It is heard at once.
    void SetVolume(float volume);

    const AudioSource& GetSource(BGMType type) const
    {
        return m_tracks.at(static_cast<std::size_t>(type)).source;
    }

private:
    struct Track {
        Track(Audio& audio, std::string_view clipName) : source(audio), clip(clipName) {}

        AudioSource source;
        std::string_view clip;
        bool wanted = false;
        /// How far it has faded in, 0 to 1.
        float level = 0;
        TweenHandle fade;
    };

    void FadeIn(Track& track, float wait);
    void FadeOut(Track& track);
    Tween FadeTo(Track& track, float level);

    std::deque<Track> m_tracks;
    float m_musicVolume = 1;
};

} // namespace fc
