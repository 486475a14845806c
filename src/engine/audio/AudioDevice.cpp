#include "engine/audio/AudioDevice.h"

#include "engine/base/Log.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

namespace fc {
namespace {

/// A positional sound has its full volume up to here: about as far as the camera is from the board.
constexpr float kFullVolumeDistance = 40;

using DevicePtr = std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)>;
using ContextPtr = std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)>;

class OpenAlDevice final : public AudioDevice {
public:
    OpenAlDevice(DevicePtr device, ContextPtr context)
        : m_device(std::move(device)), m_context(std::move(context))
    {
        alcMakeContextCurrent(m_context.get());
    }

    ~OpenAlDevice() override
    {
        alDeleteBuffers(static_cast<ALsizei>(m_buffers.size()), m_buffers.data());
        alcMakeContextCurrent(nullptr);
    }

    unsigned CreateBuffer(const Waveform& waveform) override
    {
        ALuint& buffer = m_buffers.emplace_back();
        alGenBuffers(1, &buffer);
        alBufferData(buffer, waveform.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16,
                     waveform.samples.data(), static_cast<ALsizei>(waveform.samples.size() * sizeof(ALshort)),
                     waveform.sampleRate);
        return buffer;
    }

    unsigned CreateVoice() override
    {
        ALuint voice = 0;
        alGenSources(1, &voice);
        alSourcef(voice, AL_REFERENCE_DISTANCE, kFullVolumeDistance);
        // Stereo music goes to the speakers as it was mixed.
        alSourcei(voice, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        return voice;
    }

    void DestroyVoice(unsigned voice) override { alDeleteSources(1, &voice); }

    void Play(unsigned voice, unsigned buffer, const Playback& playback) override
    {
        const Vec3 position = playback.positional ? playback.position : Vec3(0);
        alSourceStop(voice);
        alSourcei(voice, AL_BUFFER, static_cast<ALint>(buffer));
        alSourcei(voice, AL_LOOPING, playback.loop);
        alSourcei(voice, AL_SOURCE_RELATIVE, !playback.positional);
        alSource3f(voice, AL_POSITION, position.x, position.y, -position.z);
        alSourcef(voice, AL_PITCH, playback.pitch);
        alSourcef(voice, AL_GAIN, playback.volume);
        alSourcePlay(voice);
    }

    void SetVolume(unsigned voice, float volume) override { alSourcef(voice, AL_GAIN, volume); }
    void Stop(unsigned voice) override { alSourceStop(voice); }

    // OpenAL's z points towards the listener and ours away.
    void SetListenerPosition(Vec3 position) override
    {
        alListener3f(AL_POSITION, position.x, position.y, -position.z);
    }

private:
    DevicePtr m_device;
    ContextPtr m_context;
    std::vector<ALuint> m_buffers;
};

/// Without a sound card ALSA fills the terminal with complaints, and OpenAL has no switch for them.
ALCdevice* OpenQuietly()
{
    const int terminal = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    if (terminal >= 0)
        dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(terminal, STDERR_FILENO);
    close(nowhere);
    close(terminal);
    return device;
}

} // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open()
{
    // The limiter keeps many effects at once from clipping.
    constexpr ALCint kAttributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0};
    DevicePtr device(OpenQuietly(), alcCloseDevice);
    ContextPtr context(device ? alcCreateContext(device.get(), kAttributes) : nullptr, alcDestroyContext);
    if (!context) {
        Log::Warn("No sound device: playing silently");
        return std::make_unique<AudioDevice>();
    }
    return std::make_unique<OpenAlDevice>(std::move(device), std::move(context));
}

} // namespace fc
