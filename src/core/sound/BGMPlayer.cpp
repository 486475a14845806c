/*
 * Keeps one looping source per track and crossfades between them. PlayBGM compares each track's
 * wanted flag with the choice and starts a fade only where the two differ, so repeating a request
 * changes nothing. A fade moves the track's level, and what is heard is that level times the
 * shared music volume.
 */
#include "core/sound/BGMPlayer.h"

#include "engine/Engine.h"

#include <array>

namespace fc {
namespace {

/// By `BGMType`.
constexpr std::array kTrackClips{"meadow", "muster", "charge"};
constexpr float kFadeSeconds = 1;

} // namespace

BGMPlayer::BGMPlayer(Node& node) : Component(node), SceneSingleton(this)
{
    // The fades hold references to these tracks; a deque does not move its elements when it grows
    // at the end.
    for (const char* clip : kTrackClips)
        m_tracks.emplace_back(GetEngine().audio, clip);
}

void BGMPlayer::PlayBGM(BGMType type, float wait)
{
    const auto chosen = static_cast<std::size_t>(type);
    if (chosen >= m_tracks.size())
        return;

    for (std::size_t i = 0; i < m_tracks.size(); ++i) {
        Track& track = m_tracks[i];
        if (i == chosen && !track.wanted)
            FadeIn(track, wait);
        else if (i != chosen && track.wanted)
            FadeOut(track);
    }
}

void BGMPlayer::SetVolume(float volume)
{
    m_musicVolume = volume;
    for (Track& track : m_tracks)
        track.source.SetVolume(track.level * volume);
}

void BGMPlayer::FadeIn(Track& track, float wait)
{
    // One that is still fading out turns back from where it is.
    if (!track.source.IsPlaying())
        track.source.Play(GetEngine().audio.Clip(track.clip), {.volume = 0, .loop = true});
    // Set before the wait is over, so a second request during the wait does not start the fade
    // again.
    track.wanted = true;
    Animate(track.fade, FadeTo(track, 1).After(std::max(wait, 0.0f)));
}

void BGMPlayer::FadeOut(Track& track)
{
    track.wanted = false;
    Animate(track.fade, FadeTo(track, 0).Then([&track] { track.source.Stop(); }));
}

Tween BGMPlayer::FadeTo(Track& track, float level)
{
    // Starts from the present level, so a fade reversed at 0.4 goes on from 0.4 without a jump.
    // The volume is read at each step, which lets SetVolume take effect in mid-fade.
    return Tween::Value(track.level, level, kFadeSeconds, [this, &track](float now) {
        track.level = now;
        track.source.SetVolume(now * m_musicVolume);
    });
}

} // namespace fc
