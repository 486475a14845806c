/*
 * Creates a 2D texture with a single level, replaces parts of it and binds it to a texture unit.
 * Creation and Update both bind to unit 0 and leave the texture there, so whatever that unit held
 * must be bound again before drawing.
 */
#include "engine/render/gl/Texture.h"

#include <GLES3/gl3.h>

#include <array>

namespace fc {
namespace {

struct FormatCodes {
    GLint storage;
    GLenum channels;
    GLenum type;
};

const FormatCodes& CodesOf(TextureFormat format)
{
    // Indexed by the value of TextureFormat, so the rows must keep the order of that enum.
    static constexpr std::array kCodes{
        FormatCodes{GL_R8, GL_RED, GL_UNSIGNED_BYTE},
        FormatCodes{GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE},
        FormatCodes{GL_RGBA32F, GL_RGBA, GL_FLOAT},
    };
    return kCodes[static_cast<std::size_t>(format)];
}

} // namespace

Texture::Texture(int width, int height, TextureFormat format, TextureFilter filter, const void* texels)
    : m_width(width), m_height(height), m_format(format)
{
    GLuint id = 0;
    glGenTextures(1, &id);
    m_texture = GlHandle(id, [](unsigned name) { glDeleteTextures(1, &name); });

    Bind();
    const GLint sampling = filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, sampling);
    // GL's default minifying filter expects mipmaps; without this the texture would be incomplete,
    // as only level 0 is filled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    const FormatCodes& codes = CodesOf(format);
    // Rows are tightly packed: an R8 picture 5 wide has 5 bytes a row, where the default alignment
    // of 4 would step by 8. This is context state, which Update relies on without setting it.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, codes.storage, width, height, 0, codes.channels, codes.type, texels);
}

void Texture::Update(const PixelRect& region, const void* texels)
{
    Bind();
    const FormatCodes& codes = CodesOf(m_format);
    glTexSubImage2D(GL_TEXTURE_2D, 0, region.x, region.y, region.width, region.height, codes.channels,
                    codes.type, texels);
}

void Texture::Bind(int unit) const
{
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, m_texture.Id());
}

} // namespace fc
