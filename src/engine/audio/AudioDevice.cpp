/*
 * Plays clips through OpenAL, or falls back to the plain AudioDevice when no device or context can
 * be had. A clip with a buffer plays straight from it. One without gets a Stream, which keeps a
 * short queue of pieces read from the file and lives in m_streams under its voice until Stop.
 * Update must be called regularly, since it refills those queues.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/audio/WavFile.h"
#include "engine/base/Log.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <map>

namespace fc {
namespace {

/// A positional sound has its full volume up to here: about as far as the camera is from the board.
constexpr float kFullVolumeDistance = 40;

using DevicePtr = std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)>;
using ContextPtr = std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)>;

void Fill(ALuint buffer, const Waveform& waveform)
{
    alBufferData(buffer, waveform.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16,
                 waveform.samples.data(), static_cast<ALsizei>(waveform.samples.size() * sizeof(ALshort)),
                 waveform.sampleRate);
}

/// Keeps a voice supplied with the next few seconds of a file.
class Stream {
public:
    Stream(ALuint voice, const std::filesystem::path& file, bool loop)
        : m_voice(voice), m_file(file), m_loop(loop)
    {
        // Six pieces of half a second put 3 seconds in the queue. That is how long Update may stay
        // away before the voice runs dry.
        alGenBuffers(kPieces, m_buffers.data());
        for (const ALuint buffer : m_buffers)
            Queue(buffer);
    }

    ~Stream()
    {
        // OpenAL does not delete a buffer that a source still uses, so the voice is stopped and
        // its queue detached first.
        alSourceStop(m_voice);
        alSourcei(m_voice, AL_BUFFER, AL_NONE);
        alDeleteBuffers(kPieces, m_buffers.data());
    }

    void Update()
    {
        // Asked first: a voice that had stopped by now has played every piece, so none is heard twice.
        const bool ranDry = Ask(AL_SOURCE_STATE) == AL_STOPPED;
        // Played pieces come back in the order they were queued, and each buffer is filled with
        // the next stretch and joins the end of the queue.
        for (ALint played = Ask(AL_BUFFERS_PROCESSED); played > 0; --played) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(m_voice, 1, &buffer);
            Queue(buffer);
        }
        // A stopped voice does not go on by itself when it gets new pieces. At the end of a file
        // that does not loop nothing was queued again, so the count is 0 and the voice stays
        // silent.
        if (ranDry && Ask(AL_BUFFERS_QUEUED) > 0)
            alSourcePlay(m_voice);
    }

private:
    static constexpr int kPieces = 6;
    static constexpr double kPieceSeconds = 0.5;

    ALint Ask(ALenum property) const
    {
        ALint value = 0;
        alGetSourcei(m_voice, property, &value);
        return value;
    }

    void Queue(ALuint buffer)
    {
        // Looping means going back to the start of the file here. If the file is at its end even
        // then, or does not loop, the buffer stays out of the queue.
        if (m_loop && m_file.AtEnd())
            m_file.Rewind();
        if (m_file.AtEnd())
            return;
        Fill(buffer, m_file.Read(kPieceSeconds));
        alSourceQueueBuffers(m_voice, 1, &buffer);
    }

    ALuint m_voice;
    WavFile m_file;
    bool m_loop;
    std::array<ALuint, kPieces> m_buffers{};
};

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
        // A context must not be current when it is destroyed, which happens right after this with
        // the members.
        alcMakeContextCurrent(nullptr);
    }

    unsigned CreateBuffer(const Waveform& waveform) override
    {
        // The list remembers each buffer for the destructor. The reference is used before the next
        // one is added, which could move the elements.
        ALuint& buffer = m_buffers.emplace_back();
        alGenBuffers(1, &buffer);
        Fill(buffer, waveform);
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

    void DestroyVoice(unsigned voice) override
    {
        Stop(voice);
        alDeleteSources(1, &voice);
    }

    void Play(unsigned voice, const AudioClip& clip, const Playback& playback) override
    {
        const Vec3 position = playback.positional ? playback.position : Vec3(0);
        // This has to come first. It removes an earlier stream together with its queue, and OpenAL
        // refuses to change the buffer of a voice that is playing. It also leaves the voice's
        // place in m_streams free for a new stream.
        Stop(voice);
        alSourcei(voice, AL_BUFFER, static_cast<ALint>(clip.buffer));
        // A streamed clip must not loop in OpenAL, which would repeat the queued pieces and never
        // report them as played. Stream rewinds the file instead.
        alSourcei(voice, AL_LOOPING, playback.loop && clip.buffer != 0);
        // The stream is built in place, as a copy would delete the same buffers a second time.
        // Setting buffer 0 above has emptied the voice, so pieces can be queued on it.
        if (clip.buffer == 0)
            m_streams.try_emplace(voice, voice, clip.file, playback.loop);
        // A sound without a position sits at zero relative to the listener and so moves along with
        // it.
        alSourcei(voice, AL_SOURCE_RELATIVE, !playback.positional);
        alSource3f(voice, AL_POSITION, position.x, position.y, -position.z);
        alSourcef(voice, AL_PITCH, playback.pitch);
        alSourcef(voice, AL_GAIN, playback.volume);
        alSourcePlay(voice);
    }

    void Update() override
    {
        for (auto& [voice, stream] : m_streams)
            stream.Update();
    }

    void SetVolume(unsigned voice, float volume) override { alSourcef(voice, AL_GAIN, volume); }

    void Stop(unsigned voice) override
    {
        // Does nothing for a voice that plays from a buffer, so the voice is stopped in any case
        // below.
        m_streams.erase(voice);
        alSourceStop(voice);
    }

    // OpenAL's z points towards the listener and ours away.
    void SetListenerPosition(Vec3 position) override
    {
        alListener3f(AL_POSITION, position.x, position.y, -position.z);
    }

private:
    // The order matters: members are destroyed from the last to the first, so the context goes
    // before its device is closed.
    DevicePtr m_device;
    ContextPtr m_context;
    std::vector<ALuint> m_buffers;
    std::map<ALuint, Stream> m_streams;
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
    // If either step fails the context is null, and one check covers both. A device that opened
    // without getting a context is closed by its pointer.
    DevicePtr device(OpenQuietly(), alcCloseDevice);
    ContextPtr context(device ? alcCreateContext(device.get(), kAttributes) : nullptr, alcDestroyContext);
    if (!context) {
        Log::Warn("No sound device: playing silently");
        return std::make_unique<AudioDevice>();
    }
    return std::make_unique<OpenAlDevice>(std::move(device), std::move(context));
}

} // namespace fc
