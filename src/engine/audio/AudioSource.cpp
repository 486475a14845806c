/*
 * Holds one device voice for as long as the source lives, and judges whether it still sounds by an
 * end time on the game's clock, without asking the device. Play stores the new state before it
 * emits `started`, so listeners already see it.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/time/Clock.h"

#include <limits>

namespace fc {
namespace {

/// The volume may come from a file that someone has edited.
float Audible(float volume)
{
    // NaN fails the comparison and becomes 0 as well.
    return volume > 0 ? std::min(volume, 1.0f) : 0;
}

} // namespace

AudioSource::AudioSource(Audio& audio) : m_audio(audio), m_voice(audio.m_device->CreateVoice()) {}

AudioSource::~AudioSource()
{
    m_audio.m_device->DestroyVoice(m_voice);
}

void AudioSource::Play(const AudioClip& clip, const Playback& playback)
{
    // Kept by address, so the clip must outlive its use here.
    m_clip = &clip;
    m_playback = playback;
    m_playback.volume = Audible(playback.volume);
    // Three seconds at pitch 1.5 end in 2; a loop lasts until Stop or another Play.
    m_endTime = playback.loop ? std::numeric_limits<double>::infinity()
                              : m_audio.m_clock.RealTime() + clip.seconds / playback.pitch;
    m_audio.m_device->Play(m_voice, clip, m_playback);
    Log::Debug("Sound: {}", clip.name);
    m_audio.started.Emit(*this);
}

void AudioSource::SetVolume(float volume)
{
    m_playback.volume = Audible(volume);
    m_audio.m_device->SetVolume(m_voice, m_playback.volume);
}

void AudioSource::Stop()
{
    m_endTime = 0;
    m_audio.m_device->Stop(m_voice);
}

bool AudioSource::IsPlaying() const
{
    return m_audio.m_clock.RealTime() < m_endTime;
}

} // namespace fc
