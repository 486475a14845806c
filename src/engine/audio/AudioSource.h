#pragma once

#include "engine/audio/AudioDevice.h"

namespace fc {

class Audio;

/// Plays one clip at a time, in real time: a pause does not hold it. It falls silent when it is destroyed.
class AudioSource {
public:
    explicit AudioSource(Audio& audio);
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;
    ~AudioSource();

    /// Starts the clip from its beginning, in place of whatever was playing.
    void Play(const AudioClip& clip, const Playback& playback = {});
    void SetVolume(float volume);
    void Stop();

    bool IsPlaying() const;
    /// What it plays or played last; null before that.
    const AudioClip* Clip() const { return m_clip; }
    const Playback& GetPlayback() const { return m_playback; }

private:
    Audio& m_audio;
    unsigned m_voice;
    const AudioClip* m_clip = nullptr;
    Playback m_playback;
    /// By the game's clock and not the device's, so that a run can be repeated exactly.
    double m_endTime = 0;
};

} // namespace fc
