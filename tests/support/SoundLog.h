#pragma once

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"

#include <string>
#include <vector>

namespace fc {

/// The names of the clips that have been started, oldest first.
struct SoundLog {
    explicit SoundLog(Audio& audio)
        : listening(audio.started.Connect(
              [this](const AudioSource& source) { clips.push_back(source.Clip()->name); }))
    {
    }

    std::vector<std::string> clips;
    Subscription listening;
};

} // namespace fc
