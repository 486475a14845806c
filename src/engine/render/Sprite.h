#pragma once

#include "engine/base/Math.h"
#include "engine/render/RenderTexture.h"

#include <filesystem>
#include <memory>
#include <string>

namespace fc {

/// The margins of a nine-slice picture that keep their size when it is stretched, in canvas units.
struct SpriteBorder {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const SpriteBorder&) const = default;
};

/// A picture for the canvas: a file, or whatever a camera draws into a render texture.
struct Sprite {
    std::string name;
    /// Its native size in canvas units.
    Vec2 size{0};
    SpriteBorder border;
    std::filesystem::path picture;
    std::shared_ptr<const RenderTexture> renderTexture;

    bool IsSliced() const { return border != SpriteBorder{}; }
};

} // namespace fc
