#pragma once

#include "engine/audio/AudioClip.h"

#include <fstream>
#include <limits>

namespace fc {

/// Reads the sound in a WAV file, whole or piece by piece.
class WavFile {
public:
    /// Throws an `Error` that names the file unless it is 16-bit, mono or stereo.
    explicit WavFile(const std::filesystem::path& file);

    double Seconds() const;

    /// What comes next, for at most so long; nothing at the end.
    Waveform Read(double seconds = std::numeric_limits<double>::infinity());
    bool AtEnd() const { return m_samplesRead == m_sampleCount; }
    void Rewind() { m_samplesRead = 0; }

private:
    std::ifstream m_stream;
    int m_channels = 0;
    int m_sampleRate = 0;
    std::streamoff m_start = 0;
    std::size_t m_sampleCount = 0;
    std::size_t m_samplesRead = 0;
};

} // namespace fc
