#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace fc {

struct Rgba8 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Rgba8&) const = default;
};

/// A picture in main memory, top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Rgba8> pixels;

    Bitmap() = default;
    Bitmap(int width, int height, Rgba8 fill = {});

    static Bitmap LoadPng(const std::filesystem::path& file);
    void SavePng(const std::filesystem::path& file) const;

    Rgba8& At(int x, int y) { return pixels[static_cast<std::size_t>(y * width + x)]; }
    const Rgba8& At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }

    /// Copies `source` with its top left corner at (x, y); what falls outside is cut off.
    void Paste(const Bitmap& source, int x, int y);
    void FlipVertically();
    void PremultiplyAlpha();
};

} // namespace fc
