/*
 * Builds a GL program from one source file and sets its uniforms by name. The file is read with
 * its includes expanded, compiled once for each stage behind a common preamble, and linked; a
 * failure at any step throws an Error that names the file. Uniform locations are looked up on
 * first use and kept. The Set methods write to the program in use, so call Use first.
 */
#include "engine/render/gl/ShaderProgram.h"

#include "engine/base/Error.h"

#include <GLES3/gl3.h>

#include <array>
#include <fstream>

namespace fc {
namespace {

constexpr std::string_view kInclude = "#include \"";
constexpr int kMaxIncludeDepth = 4;
constexpr const char* kPreamble = "#version 300 es\n"
                                  "precision highp float;\n"
                                  "precision highp int;\n"
                                  "precision highp sampler2D;\n";

std::string ReadSource(const std::filesystem::path& file, int depth = 0)
{
    std::ifstream stream(file);
    if (!stream)
        throw Error("{}: cannot read the shader", file.string());
    // The main file has depth 0, so includes may nest four deep; a fifth level is taken for a
    // cycle and ends the recursion.
    if (depth > kMaxIncludeDepth)
        throw Error("{}: the shader includes itself", file.string());

    std::string source;
    for (std::string line; std::getline(stream, line);) {
        // Matches only at the very start of a line, so an indented include is passed on to GLSL as
        // it is.
        if (line.starts_with(kInclude)) {
            // For #include "light.glsl" the prefix takes 10 characters and the last quote is at
            // 20, which leaves the 10 characters of the name.
            const std::string name = line.substr(kInclude.size(), line.rfind('"') - kInclude.size());
            line = ReadSource(file.parent_path() / name, depth + 1);
        }
        source += line + '\n';
    }
    return source;
}

GlHandle Compile(GLenum stage, const std::string& source, const std::filesystem::path& file)
{
    GlHandle shader(glCreateShader(stage), glDeleteShader);
    // GLSL wants #version before everything else, so the preamble leads. The #line then restarts
    // the count, so that errors give lines of the expanded source without the preamble.
    const std::array pieces{kPreamble, stage == GL_VERTEX_SHADER ? "#define VERTEX\n" : "#define FRAGMENT\n",
                            "#line 1\n", source.c_str()};
    glShaderSource(shader.Id(), pieces.size(), pieces.data(), nullptr);
    glCompileShader(shader.Id());

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader.Id(), GL_COMPILE_STATUS, &compiled);
    if (compiled)
        return shader;

    std::array<char, 1024> log{};
    glGetShaderInfoLog(shader.Id(), log.size(), nullptr, log.data());
    throw Error("{}: {}", file.string(), log.data());
}

} // namespace

ShaderProgram::ShaderProgram(const std::filesystem::path& file)
    : m_program(glCreateProgram(), glDeleteProgram)
{
    const std::string source = ReadSource(file);
    // Both handles delete their shader on leaving the constructor; GL keeps an attached shader
    // until the program itself goes.
    const GlHandle vertex = Compile(GL_VERTEX_SHADER, source, file);
    const GlHandle fragment = Compile(GL_FRAGMENT_SHADER, source, file);
    glAttachShader(m_program.Id(), vertex.Id());
    glAttachShader(m_program.Id(), fragment.Id());
    glLinkProgram(m_program.Id());

    GLint linked = GL_FALSE;
    glGetProgramiv(m_program.Id(), GL_LINK_STATUS, &linked);
    if (linked)
        return;

    std::array<char, 1024> log{};
    glGetProgramInfoLog(m_program.Id(), log.size(), nullptr, log.data());
    throw Error("{}: {}", file.string(), log.data());
}

void ShaderProgram::Use() const
{
    glUseProgram(m_program.Id());
}

void ShaderProgram::Set(std::string_view uniform, const Vec2& value)
{
    glUniform2fv(Locate(uniform), 1, &value.x);
}

void ShaderProgram::Set(std::string_view uniform, const Vec4& value)
{
    glUniform4fv(Locate(uniform), 1, &value.x);
}

void ShaderProgram::Set(std::string_view uniform, const Mat4& value)
{
    // GL_FALSE means no transposing: the 16 floats are passed column by column from the first.
    glUniformMatrix4fv(Locate(uniform), 1, GL_FALSE, &value[0].x);
}

int ShaderProgram::Locate(std::string_view uniform)
{
    // A name the program lacks is kept as -1, which glUniform calls silently ignore, so it is not
    // looked up again either.
    if (const auto known = m_locations.find(uniform); known != m_locations.end())
        return known->second;

    // GL needs a terminated string, which a string_view does not promise.
    const std::string name(uniform);
    return m_locations[name] = glGetUniformLocation(m_program.Id(), name.c_str());
}

} // namespace fc
