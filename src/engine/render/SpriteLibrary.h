#pragma once

#include "engine/render/Sprite.h"

#include <map>
#include <vector>

namespace fc {

class Assets;

/// Every picture the canvas can show, by name. Needs no window, and a sprite's address never changes.
///
/// "icons/coin" is assets/UIsprite/icons/coin.svg. The root element's `width` and `height` are its native
/// size, and `data-slice="left top right bottom"` makes it nine-slice. With `data-soft="true"` it is never
/// drawn from more than its native detail. "flags/PT" is a country's flag.
class SpriteLibrary {
public:
    explicit SpriteLibrary(const Assets& assets) : m_assets(assets) {}

    bool Has(std::string_view name) const;
    /// Throws an `Error` that names a missing or malformed sprite.
    const Sprite& Get(std::string_view name);

    /// Names a picture that a camera draws; its native size is the texture's. Adding a name again points
    /// the same sprite at the new texture.
    const Sprite& Add(const std::string& name, std::shared_ptr<const RenderTexture> texture);

    /// Names a still, which is painted when it is first drawn, at the size it is drawn at.
    const Sprite& Add(const std::string& name, Vec2 size, SpritePainter painter);

    /// Every sprite that has been asked for or added, in that order.
    const std::vector<const Sprite*>& Known() const { return m_known; }

private:
    const Sprite& Keep(Sprite sprite);
    Sprite Load(std::string_view name) const;

    const Assets& m_assets;
    std::map<std::string, Sprite, std::less<>> m_sprites;
    std::vector<const Sprite*> m_known;
};

} // namespace fc
