/*
 * Finds sprites by name and keeps them in `m_sprites`. `Get` loads a sprite from its files on
 * first use, while the `Add` overloads register pictures made at run time; all three store through
 * `Keep`, which also records new names in `m_known`. A load that throws stores nothing, so a later
 * `Get` tries again.
 */
#include "engine/render/SpriteLibrary.h"

#include "engine/base/Assets.h"
#include "engine/base/Element.h"
#include "engine/base/Error.h"

namespace fc {
namespace {

constexpr std::string_view kFlagFolder = "flags/";
constexpr Vec2 kFlagSize{96, 72};

std::string SourceOf(std::string_view name)
{
    return fmt::format("UIsprite/{}.svg", name);
}

std::string PictureOf(std::string_view name)
{
    return fmt::format("sprites/{}.png", name);
}

SpriteBorder ReadBorder(const Element& svg, Vec2 size)
{
    const std::vector<float> sides = svg.Numbers("data-slice");
    if (sides.empty())
        return {};
    // Opposite margins may meet but not overlap: on a picture 96 wide, left and right margins of
    // 50 each fail.
    if (sides.size() != 4 || sides[0] + sides[2] > size.x || sides[1] + sides[3] > size.y)
        svg.Fail("needs four margins that fit the picture in", "data-slice");
    return {sides[0], sides[1], sides[2], sides[3]};
}

} // namespace

bool SpriteLibrary::Has(std::string_view name) const
{
    // A flag is named after what another player's record says, which must not lead out of the folder.
    if (name.find("..") != name.npos)
        return false;
    return m_sprites.contains(name) ||
           m_assets.Exists(name.starts_with(kFlagFolder) ? PictureOf(name) : SourceOf(name));
}

const Sprite& SpriteLibrary::Get(std::string_view name)
{
    const auto known = m_sprites.find(name);
    return known != m_sprites.end() ? known->second : Keep(Load(name));
}

const Sprite& SpriteLibrary::Add(const std::string& name, std::shared_ptr<const RenderTexture> texture)
{
    // One texel counts as one canvas unit.
    const Vec2 size(texture->width, texture->height);
    return Keep({.name = name, .size = size, .renderTexture = std::move(texture)});
}

const Sprite& SpriteLibrary::Add(const std::string& name, Vec2 size, SpritePainter painter)
{
    return Keep({.name = name, .size = size, .painter = std::move(painter)});
}

const Sprite& SpriteLibrary::Keep(Sprite sprite)
{
    // The entry is filled by assignment, even when the name is known. Map nodes do not move, so
    // pointers in `m_known` and references held by callers see the new content.
    const auto [entry, isNew] = m_sprites.try_emplace(sprite.name);
    if (isNew)
        m_known.push_back(&entry->second);
    return entry->second = std::move(sprite);
}

Sprite SpriteLibrary::Load(std::string_view name) const
{
    if (!Has(name))
        throw Error("There is no sprite \"{}\" ({})", name, SourceOf(name));

    Sprite sprite{.name = std::string(name), .size = kFlagSize, .picture = m_assets.Path(PictureOf(name))};
    // Flags have no SVG to read, so they keep the fixed size and have no border.
    if (name.starts_with(kFlagFolder))
        return sprite;

    if (const std::string native = PictureOf(sprite.name + ".native"); m_assets.Exists(native))
        sprite.nativePicture = m_assets.Path(native);
    const Element svg = Element::Parse(m_assets.Read(SourceOf(name)), SourceOf(name));
    sprite.size = {svg.Get<float>("width"), svg.Get<float>("height")};
    sprite.border = ReadBorder(svg, sprite.size);
    // A soft sprite uses its native picture as the main one, and `nativePicture` is left empty.
    if (svg.Get("data-soft", false))
        sprite.picture = std::exchange(sprite.nativePicture, {});
    return sprite;
}

} // namespace fc
