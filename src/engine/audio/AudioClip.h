#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace fc {

/// A stretch of sound.
struct Waveform {
    /// Left and right take turns.
    std::vector<std::int16_t> samples;
    int channels = 1;
    int sampleRate = 1;
};

/// A sound that is ready to be played. `Audio::Clip` hands them out.
struct AudioClip {
    std::string name;
    double seconds = 0;
    std::filesystem::path file;
    /// The device's copy of the sound. A long one has none, and is read from its file as it plays.
    unsigned buffer = 0;
};

} // namespace fc
