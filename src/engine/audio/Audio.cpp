/*
 * Loads a clip when it is first asked for and keeps it as long as the Audio lives, so the
 * references handed out stay valid. The device does the rest.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/WavFile.h"
#include "engine/base/Assets.h"

#include <fmt/format.h>

namespace fc {
namespace {

/// Longer than any effect. A piece of music would take ten megabytes.
constexpr double kLongestKeptSeconds = 10;

} // namespace

Audio::Audio(const Assets& assets, const Clock& clock, bool openDevice)
    : m_assets(assets), m_clock(clock),
      m_device(openDevice ? AudioDevice::Open() : std::make_unique<AudioDevice>())
{
}

// Defined here because the header just declares AudioDevice and AudioClip, and unique_ptr needs
// the whole type to delete one.
Audio::~Audio() = default;

const AudioClip& Audio::Clip(std::string_view name)
{
    if (const auto found = m_clips.find(name); found != m_clips.end())
        return *found->second;

    const std::filesystem::path file = m_assets.Path(fmt::format("audio/{}.wav", name));
    WavFile sound(file);
    // A clip of up to 10 seconds is read whole into a buffer. A longer one gets 0, which tells the
    // device to stream it.
    const unsigned buffer = sound.Seconds() <= kLongestKeptSeconds ? m_device->CreateBuffer(sound.Read()) : 0;
    const AudioClip clip{std::string(name), sound.Seconds(), file, buffer};
    return *m_clips.emplace(name, std::make_unique<AudioClip>(clip)).first->second;
}

void Audio::Update()
{
    m_device->Update();
}

void Audio::SetListenerPosition(Vec3 position)
{
    m_device->SetListenerPosition(position);
}

} // namespace fc
