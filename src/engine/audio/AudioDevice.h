#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/base/Math.h"

#include <memory>

namespace fc {

/// How one source sounds.
struct Playback {
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    /// A positional sound is heard from `position`, fainter with distance; any other is heard as it is.
    bool positional = false;
    Vec3 position{0};
};

/// What makes the sound. This one is silent, and stands in wherever there is no sound card.
class AudioDevice {
public:
    /// The system's sound card, or a silent device if it has none.
    static std::unique_ptr<AudioDevice> Open();

    virtual ~AudioDevice() = default;

    /// Buffers last as long as the device.
    virtual unsigned CreateBuffer(const Waveform&) { return 0; }
    virtual unsigned CreateVoice() { return 0; }
    virtual void DestroyVoice(unsigned /*voice*/) {}

    virtual void Play(unsigned /*voice*/, const AudioClip&, const Playback&) {}
    virtual void Update() {}
    virtual void SetVolume(unsigned /*voice*/, float /*volume*/) {}
    virtual void Stop(unsigned /*voice*/) {}
    virtual void SetListenerPosition(Vec3) {}
};

} // namespace fc
