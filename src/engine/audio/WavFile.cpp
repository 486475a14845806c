/*
 * Walks the chunks of a WAV file once, in the constructor, to find the sample format and where the
 * samples lie, then hands the samples out on demand. Read seeks by the count of samples already
 * given, so Rewind need only reset that count. Counts cover both channels and stay multiples of
 * the channel count, so each piece begins on a whole frame.
 */
#include "engine/audio/WavFile.h"

#include "engine/base/Error.h"

#include <algorithm>
#include <array>
#include <bit>

namespace fc {
namespace {

static_assert(std::endian::native == std::endian::little, "headers and samples are read as they lie");

using Sample = std::int16_t;

// ReadAs copies file bytes straight into this, so the order and widths of the members must stay.
struct Chunk {
    std::array<char, 4> name{};
    std::uint32_t size = 0;

    bool Is(std::string_view wanted) const { return std::ranges::equal(name, wanted); }
};

struct SampleFormat {
    static constexpr std::uint16_t kPlain = 1;

    std::uint16_t encoding = 0;
    std::uint16_t channels = 0;
    std::int32_t sampleRate = 0;
    std::uint32_t bytesASecond = 0;
    std::uint16_t bytesAFrame = 0;
    std::uint16_t bits = 0;
};

template <class T>
T ReadAs(std::istream& stream)
{
    T value;
    stream.read(reinterpret_cast<char*>(&value), sizeof(T));
    return value;
}

} // namespace

WavFile::WavFile(const std::filesystem::path& file) : m_stream(file, std::ios::binary)
{
    const bool isRiff = ReadAs<Chunk>(m_stream).Is("RIFF");
    m_stream.ignore(std::ssize(std::string_view("WAVE")));

    SampleFormat format;
    auto chunk = ReadAs<Chunk>(m_stream);
    for (; m_stream && !chunk.Is("data"); chunk = ReadAs<Chunk>(m_stream)) {
        // Chunks are padded to an even length, so 5 bytes take up 6. Worked out before the format
        // is read, as that chunk may be longer than SampleFormat.
        const std::streamoff next =
            m_stream.tellg() + std::streamoff(chunk.size) + std::streamoff(chunk.size % 2);
        if (chunk.Is("fmt "))
            format = ReadAs<SampleFormat>(m_stream);
        m_stream.seekg(next);
    }
    // Without a data chunk the loop ends on a failed stream, which is caught here.
    if (!isRiff || !m_stream || format.encoding != SampleFormat::kPlain ||
        format.bits != 8 * sizeof(Sample) || format.channels < 1 || format.channels > 2 ||
        format.sampleRate <= 0)
        throw Error("{}: not 16-bit mono or stereo sound", file.string());

    m_channels = format.channels;
    m_sampleRate = format.sampleRate;
    m_start = m_stream.tellg();
    // Drops a broken last frame: 10 bytes of stereo are 5 samples, cut to 4.
    m_sampleCount = chunk.size / sizeof(Sample) / format.channels * format.channels;
    if (m_sampleCount == 0 ||
        static_cast<std::size_t>(m_start) + chunk.size > std::filesystem::file_size(file))
        throw Error("{}: the sound is cut short", file.string());
}

double WavFile::Seconds() const
{
    return static_cast<double>(m_sampleCount) / m_channels / m_sampleRate;
}

Waveform WavFile::Read(double seconds)
{
    // Half a second at 11025 Hz is 5512.5 frames, rounded up to 5513. The minimum is taken as
    // double because the default, infinity, has no integer value.
    const double wanted = std::ceil(seconds * m_sampleRate) * m_channels;
    const auto count =
        static_cast<std::size_t>(std::min(wanted, static_cast<double>(m_sampleCount - m_samplesRead)));
    Waveform piece{std::vector<Sample>(count), m_channels, m_sampleRate};
    m_stream.seekg(m_start + static_cast<std::streamoff>(m_samplesRead * sizeof(Sample)));
    m_stream.read(reinterpret_cast<char*>(piece.samples.data()),
                  static_cast<std::streamsize>(count * sizeof(Sample)));
    m_samplesRead += count;
    return piece;
}

} // namespace fc
