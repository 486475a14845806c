#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace fc {

/// The sound in a WAV file.
struct Waveform {
    /// Throws an `Error` that names the file unless it is 16-bit, mono or stereo.
    static Waveform Load(const std::filesystem::path& file);

    double Seconds() const { return static_cast<double>(samples.size()) / channels / sampleRate; }

    /// Left and right take turns.
    std::vector<std::int16_t> samples;
    int channels = 1;
    int sampleRate = 1;
};

/// A sound that is ready to be played. `Audio::Clip` hands them out.
struct AudioClip {
    std::string name;
    double seconds = 0;
    /// The device's copy of the sound.
    unsigned buffer = 0;
};

} // namespace fc
