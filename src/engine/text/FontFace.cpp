/*
 * Finds an installed font by PostScript name, shapes text with HarfBuzz and draws glyph fields
 * from FreeType outlines. Construction looks the name up through fontconfig and prepares the
 * shaper alone; the first RenderField opens the same file and face index in FreeType, so the glyph
 * indices that Shape returns are valid there. Shape works in ems, while RenderField works in
 * pixels of the field size and hands flattened contours to GlyphField. Rendering changes the state
 * behind m_handles although it is const, so one FontFace must not render on two threads at once.
 */
#include "engine/text/FontFace.h"

#include "engine/base/Error.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb-ot.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace fc {
namespace {

// Makes a C library's release function part of the type, so the owning pointer stores no deleter.
// unique_ptr does not call it for null.
template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};

template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

// The shaper is scaled to this, so its whole-number positions are thousandths of an em: 500 means
// 0.5.
constexpr int kUnitsPerEm = 1000;
/// Of FreeType's fixed-point lengths.
constexpr float kStepsPerPixel = 64;

struct FontFile {
    std::string path;
    int faceIndex = 0;
};

using FontFiles = std::map<std::string, FontFile, std::less<>>;

FontFiles ListInstalledFonts()
{
    FontFiles files;
    const Owned<FcConfig, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
    const FcFontSet* fonts = config ? FcConfigGetFonts(config.get(), FcSetSystem) : nullptr;
    // Names and paths belong to the fontconfig patterns and go with `config`, so they are copied
    // into strings. A font without a name or path is skipped, and a missing index counts as face
    // 0. If two share a name, the later one stays.
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FcChar8* name = nullptr;
        FcChar8* path = nullptr;
        int faceIndex = 0;
        FcPatternGetString(fonts->fonts[i], FC_POSTSCRIPT_NAME, 0, &name);
        FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &path);
        FcPatternGetInteger(fonts->fonts[i], FC_INDEX, 0, &faceIndex);
        if (name && path)
            files[reinterpret_cast<const char*>(name)] = {reinterpret_cast<const char*>(path), faceIndex};
    }
    return files;
}

const FontFile& FindInstalledFont(std::string_view postScriptName)
{
    // Listed once per process, at the first request; fonts installed afterwards are not seen. The
    // map lives on, so the returned reference stays valid.
    static const FontFiles files = ListInstalledFonts();
    const auto found = files.find(postScriptName);
    if (found == files.end())
        throw Error("the font {} is not installed (see packages.txt)", postScriptName);
    return found->second;
}

float ToEms(hb_position_t units)
{
    return static_cast<float>(units) / kUnitsPerEm;
}

Vec2 ToPixels(const FT_Vector* point)
{
    return Vec2(point->x, point->y) / kStepsPerPixel;
}

/// Continues a contour along a cubic curve, in steps short enough to pass for round.
void AddCurve(GlyphField::Contour& contour, Vec2 b, Vec2 c, Vec2 d)
{
    constexpr float kTolerance = 0.05f;
    // Taken as a copy, because push_back may move the contour's storage. The contour must already
    // have a point.
    const Vec2 a = contour.back();
    // The larger second difference of the control points bounds how far the curve strays from its
    // chords. For a bend of 6, sqrt(0.75 * 6 / 0.05) is about 9.5, so 10 steps keep the error
    // within 0.05 pixels. A bend of 0 gives no steps in between, and only the end point is added.
    const float bend = std::max(glm::length(a - 2.0f * b + c), glm::length(b - 2.0f * c + d));
    const float steps = std::ceil(std::sqrt(0.75f * bend / kTolerance));
    for (float step = 1; step < steps; ++step) {
        const float t = step / steps;
        const float s = 1 - t;
        contour.push_back(s * s * s * a + 3 * s * s * t * b + 3 * s * t * t * c + t * t * t * d);
    }
    contour.push_back(d);
}

// FreeType calls back for each segment, and the contours travel through its user pointer, since
// lambdas used as C callbacks cannot capture. move_to opens a contour; the other three extend the
// last one, and rely on it being there.
std::vector<GlyphField::Contour> Flatten(FT_Outline& outline)
{
    using Contours = std::vector<GlyphField::Contour>;
    using Point = const FT_Vector*;
    FT_Outline_Funcs pen{};
    pen.move_to = [](Point to, void* contours) {
        static_cast<Contours*>(contours)->push_back({ToPixels(to)});
        return 0;
    };
    pen.line_to = [](Point to, void* contours) {
        static_cast<Contours*>(contours)->back().push_back(ToPixels(to));
        return 0;
    };
    pen.conic_to = [](Point control, Point to, void* contours) {
        GlyphField::Contour& contour = static_cast<Contours*>(contours)->back();
        // Raises the quadratic curve to the same curve as a cubic: each inner control point lies
        // two thirds of the way from an end to the control point. On one axis, 0, 3, 6 becomes 0,
        // 2, 4, 6.
        const Vec2 pull = 2.0f * ToPixels(control);
        AddCurve(contour, (contour.back() + pull) / 3.0f, (ToPixels(to) + pull) / 3.0f, ToPixels(to));
        return 0;
    };
    pen.cubic_to = [](Point first, Point second, Point to, void* contours) {
        AddCurve(static_cast<Contours*>(contours)->back(), ToPixels(first), ToPixels(second), ToPixels(to));
        return 0;
    };
    Contours contours;
    FT_Outline_Decompose(&outline, &pen, &contours);
    return contours;
}

} // namespace

// The order of the members matters: they are destroyed from the last to the first, so the face
// closes before its library, and both before the stream and the reader they read through.
struct FontFace::Handles {
    FontFile file;
    Owned<hb_font_t, hb_font_destroy> shaper;
    std::ifstream reader;
    FT_StreamRec stream{};
    Owned<FT_LibraryRec_, FT_Done_FreeType> library;
    Owned<FT_FaceRec_, FT_Done_Face> outlines;

    /// FreeType would map the file, and a few hundred Chinese glyphs lie scattered over ten megabytes of it.
    FT_Stream OpenStream()
    {
        reader = std::ifstream(file.path, std::ios::binary);
        stream.size = std::filesystem::file_size(file.path);
        stream.descriptor.pointer = &reader;
        stream.read = [](FT_Stream from, unsigned long offset, unsigned char* bytes, unsigned long count) {
            auto& input = *static_cast<std::ifstream*>(from->descriptor.pointer);
            // A read that met the end of the file leaves error flags set, and seekg would then
            // fail for every later request.
            input.clear();
            input.seekg(static_cast<std::streamoff>(offset));
            input.read(reinterpret_cast<char*>(bytes), static_cast<std::streamsize>(count));
            return static_cast<unsigned long>(input.gcount());
        };
        return &stream;
    }

    /// Put off until a glyph is drawn, which in a game without a window is never.
    void OpenOutlines(int pixelsPerEm)
    {
        FT_Library newLibrary = nullptr;
        FT_Init_FreeType(&newLibrary);
        // Owned before the face is opened, so a throw below does not leak it. `outlines` is set
        // only on success, so a later RenderField tries again.
        library.reset(newLibrary);
        const FT_Open_Args source{.flags = FT_OPEN_STREAM, .stream = OpenStream()};
        FT_Face face = nullptr;
        if (FT_Open_Face(newLibrary, &source, file.faceIndex, &face) != 0)
            throw Error("cannot read the font {}", file.path);
        outlines.reset(face);
        FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelsPerEm));
    }
};

FontFace::FontFace(std::string_view postScriptName, int fieldPixelsPerEm, float extraWeight)
    : m_handles(std::make_unique<Handles>()), m_fieldPixelsPerEm(fieldPixelsPerEm), m_extraWeight(extraWeight)
{
    const FontFile& file = m_handles->file = FindInstalledFont(postScriptName);
    const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file_or_fail(file.path.c_str()));
    if (!blob)
        throw Error("cannot read the font {}", file.path);
    const Owned<hb_face_t, hb_face_destroy> face(
        hb_face_create(blob.get(), static_cast<unsigned>(file.faceIndex)));
    // HarfBuzz counts references: the font keeps the face and the face keeps the blob, so both
    // locals may go at the end of the constructor.
    m_handles->shaper.reset(hb_font_create(face.get()));
    hb_font_set_scale(m_handles->shaper.get(), kUnitsPerEm, kUnitsPerEm);
}

FontFace::~FontFace() = default;

bool FontFace::Has(char32_t character) const
{
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(m_handles->shaper.get(), character, &glyph) != 0;
}

float FontFace::CapHeight() const
{
    hb_position_t height = 0;
    // The fallback supplies a substitute height where the font states none.
    hb_ot_metrics_get_position_with_fallback(m_handles->shaper.get(), HB_OT_METRICS_TAG_CAP_HEIGHT, &height);
    return ToEms(height);
}

std::vector<ShapedGlyph> FontFace::Shape(std::u32string_view text) const
{
    // Digits of one width keep a running counter from trembling; ligatures clog under a thick outline.
    static constexpr hb_feature_t kFeatures[]{
        {HB_TAG('t', 'n', 'u', 'm'), 1, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
        {HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    };

    const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    // hb_buffer_add does not set the content type itself, and shaping needs it.
    hb_buffer_set_content_type(buffer.get(), HB_BUFFER_CONTENT_TYPE_UNICODE);
    // The character's position serves as its cluster, and comes back as the `character` of the
    // glyphs made from it.
    for (unsigned i = 0; i < text.size(); ++i)
        hb_buffer_add(buffer.get(), text[i], i);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    // The face decides the regional forms, not the locale the process happens to run in.
    hb_buffer_set_language(buffer.get(), hb_language_from_string("und", -1));
    // Fills in only what is still unset, which here is the script.
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(m_handles->shaper.get(), buffer.get(), kFeatures, std::size(kFeatures));

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    // The count may differ from the number of characters, as shaping can merge or split them.
    std::vector<ShapedGlyph> glyphs(count);
    for (unsigned i = 0; i < count; ++i) {
        glyphs[i] = {infos[i].codepoint, infos[i].cluster,
                     Vec2(ToEms(places[i].x_offset), ToEms(places[i].y_offset)), ToEms(places[i].x_advance)};
    }
    return glyphs;
}

GlyphField FontFace::RenderField(std::uint32_t index) const
{
    if (!m_handles->outlines)
        m_handles->OpenOutlines(m_fieldPixelsPerEm);

    FT_Face face = m_handles->outlines.get();
    // Without hinting the outline keeps its designed shape instead of being fitted to pixels. A
    // glyph that does not load gives an empty field.
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0)
        return {};

    const auto em = static_cast<float>(m_fieldPixelsPerEm);
    // In FreeType's 64ths of a pixel: 0.018 ems at 64 pixels per em is 73.7, rounded to 74, or
    // about 1.2 pixels.
    const FT_Pos thickening = std::lround(m_extraWeight * em * kStepsPerPixel);
    FT_Outline& outline = face->glyph->outline;
    FT_Outline_Embolden(&outline, thickening);
    // Emboldening grows the outline to the right and upwards, so moving it back by half spreads
    // the growth evenly around the strokes.
    FT_Outline_Translate(&outline, -thickening / 2, -thickening / 2);
    return GlyphField::FromContours(Flatten(outline), em);
}

} // namespace fc
