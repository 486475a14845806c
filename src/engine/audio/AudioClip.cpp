/*
 * Reads a whole WAV file through SDL into a Waveform and throws when it cannot be read or is not
 * 16-bit mono or stereo.
 */
#include "engine/audio/AudioClip.h"

#include "engine/base/Error.h"

#include <SDL_audio.h>

#include <cstring>
#include <memory>

namespace fc {

Waveform Waveform::Load(const std::filesystem::path& file)
{
    SDL_AudioSpec format{};
    Uint8* bytes = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV(file.c_str(), &format, &bytes, &size))
        throw Error("{}: {}", file.string(), SDL_GetError());
    // Frees SDL's memory on each way out, including the throw below.
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(bytes, SDL_FreeWAV);
    if (format.format != AUDIO_S16SYS || format.channels > 2 || size < sizeof(std::int16_t))
        throw Error("{}: not 16-bit mono or stereo sound", file.string());

    Waveform waveform{.channels = format.channels, .sampleRate = format.freq};
    // Sizes are in bytes: 5 bytes give 2 samples, and the odd one is dropped.
    waveform.samples.resize(size / sizeof(std::int16_t));
    std::memcpy(waveform.samples.data(), bytes, waveform.samples.size() * sizeof(std::int16_t));
    return waveform;
}

} // namespace fc
