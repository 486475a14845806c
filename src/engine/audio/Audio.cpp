#include "engine/audio/Audio.h"

#include "engine/audio/AudioDevice.h"
#include "engine/base/Assets.h"

#include <fmt/format.h>

namespace fc {

Audio::Audio(const Assets& assets, const Clock& clock, bool openDevice)
    : m_assets(assets), m_clock(clock),
      m_device(openDevice ? AudioDevice::Open() : std::make_unique<AudioDevice>())
{
}

Audio::~Audio() = default;

const AudioClip& Audio::Clip(std::string_view name)
{
    if (const auto found = m_clips.find(name); found != m_clips.end())
        return *found->second;

    const Waveform waveform = Waveform::Load(m_assets.Path(fmt::format("audio/{}.wav", name)));
    const AudioClip clip{std::string(name), waveform.Seconds(), m_device->CreateBuffer(waveform)};
    return *m_clips.emplace(name, std::make_unique<AudioClip>(clip)).first->second;
}

void Audio::SetListenerPosition(Vec3 position)
{
    m_device->SetListenerPosition(position);
}

} // namespace fc
