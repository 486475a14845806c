#pragma once

#include "engine/base/Math.h"
#include "engine/base/Signal.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace fc {

class Assets;
class AudioDevice;
class AudioSource;
class Clock;
struct AudioClip;

/// The game's clips, its one listener, and the device that `AudioSource`s play on. Everything behaves the
/// same whether or not anything can be heard.
class Audio {
public:
    Audio(const Assets& assets, const Clock& clock, bool openDevice);
    ~Audio();

    /// The clip of that name ("click"), loaded on first use. An unknown name is an error.
    const AudioClip& Clip(std::string_view name);

    /// Call once a frame: long clips run dry after a few seconds without it.
    void Update();

    void SetListenerPosition(Vec3 position);

    /// Emitted whenever a source starts to play.
    Signal<const AudioSource&> started;

private:
    friend class AudioSource;

    const Assets& m_assets;
    const Clock& m_clock;
    std::unique_ptr<AudioDevice> m_device;
    std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> m_clips;
};

} // namespace fc
