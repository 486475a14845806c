/*
 * Loads, saves and edits pictures held as rows of four-byte pixels. Loading and saving go through
 * the stb library and throw an Error on failure, while the edits change the pixels in place.
 */
#include "engine/render/Bitmap.h"

#include "engine/base/Error.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <fstream>
#include <memory>

namespace fc {
namespace {

// Four, one for each byte of Rgba8. Loading asks for this many channels whatever the picture
// holds, which is what lets the decoded bytes be copied as whole pixels.
constexpr int kChannels = sizeof(Rgba8);

void WriteToStream(void* stream, void* data, int size)
{
    static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(data), size);
}

} // namespace

Bitmap::Bitmap(int width, int height, Rgba8 fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width * height), fill)
{
}

Bitmap Bitmap::LoadPng(const std::filesystem::path& file)
{
    int width = 0;
    int height = 0;
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> data(
        stbi_load(file.c_str(), &width, &height, nullptr, kChannels), &stbi_image_free);
    if (!data)
        throw Error("{}: cannot read the picture: {}", file.string(), stbi_failure_reason());

    Bitmap bitmap(width, height);
    std::copy_n(reinterpret_cast<const Rgba8*>(data.get()), bitmap.pixels.size(), bitmap.pixels.begin());
    return bitmap;
}

void Bitmap::SavePng(const std::filesystem::path& file) const
{
    // Through a stream of our own, because the library's file writer does not notice a full disk.
    std::ofstream stream(file, std::ios::binary);
    const bool encoded =
        stbi_write_png_to_func(WriteToStream, &stream, width, height, kChannels, pixels.data(), 0) != 0;
    // Closing flushes what is still buffered, so a failure in the last bytes shows in the stream's
    // state before it is tested.
    stream.close();
    if (!encoded || !stream)
        throw Error("{}: cannot write the picture", file.string());
}

void Bitmap::Paste(const Bitmap& source, int x, int y)
{
    // The bounds do the clipping: at y = -3, a source of 10 rows starts with row 3, which lands on
    // row 0. A source wholly outside leaves both loops without a step.
    for (int row = std::max(0, -y); row < std::min(source.height, height - y); ++row)
        for (int column = std::max(0, -x); column < std::min(source.width, width - x); ++column)
            At(x + column, y + row) = source.At(column, row);
}

void Bitmap::FlipVertically()
{
    // With an odd height the middle row is its own mirror and stays.
    for (int row = 0; row < height / 2; ++row)
        std::swap_ranges(&At(0, row), &At(0, row) + width, &At(0, height - 1 - row));
}

void Bitmap::PremultiplyAlpha()
{
    // Adding 127 rounds to the nearest value: 200 at alpha 128 becomes 25727 / 255, which is 100.
    // At alpha 255 a channel keeps its value.
    for (Rgba8& pixel : pixels)
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
            *channel = static_cast<std::uint8_t>((*channel * pixel.a + 127) / 255);
}

} // namespace fc
