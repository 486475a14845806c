#pragma once

#include "engine/base/Math.h"
#include "engine/render/RenderTexture.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace fc {

class BatchRenderer;
struct Bitmap;

/// The margins of a nine-slice picture that keep their size when it is stretched, in canvas units.
struct SpriteBorder {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const SpriteBorder&) const = default;
};

/// Makes a premultiplied picture that is so many pixels wide.
using SpritePainter = std::function<Bitmap(BatchRenderer& renderer, int pixels)>;

/// A picture for the canvas: a file, a still that is painted on demand, or whatever a camera draws into a
/// render texture.
struct Sprite {
    std::string name;
    /// Its native size in canvas units.
    Vec2 size{0};
    SpriteBorder border;
    /// In full detail and, if there is one, with a pixel to a unit.
    std::filesystem::path picture;
    std::filesystem::path nativePicture;
    SpritePainter painter;
    std::shared_ptr<const RenderTexture> renderTexture;

    bool IsSliced() const { return border != SpriteBorder{}; }
};

} // namespace fc
