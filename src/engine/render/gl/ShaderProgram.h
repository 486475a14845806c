#pragma once

#include "engine/base/Math.h"
#include "engine/render/gl/GlHandle.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace fc {

/// A vertex and a fragment shader from one file, which tells them apart with `#ifdef VERTEX` and
/// `#ifdef FRAGMENT`. The version and the precisions are supplied, and a line `#include "name.glsl"` is
/// replaced by that file of the same folder.
class ShaderProgram {
public:
    explicit ShaderProgram(const std::filesystem::path& file);

    void Use() const;

    void Set(std::string_view uniform, const Vec2& value);
    void Set(std::string_view uniform, const Vec4& value);
    void Set(std::string_view uniform, const Mat4& value);

private:
    int Locate(std::string_view uniform);

    GlHandle m_program;
    std::map<std::string, int, std::less<>> m_locations;
};

} // namespace fc
