/*
 * Reads how an image looks from its template and derives its size from the sprite where the
 * template leaves it open.
 */
#include "engine/ui/Image.h"

#include "engine/Engine.h"

namespace fc {

void Image::SetSprite(std::string_view spriteName)
{
    if (source && !GetEngine().sprites.Has(spriteName))
        source->Fail("has no sprite", spriteName);
    sprite = &GetEngine().sprites.Get(spriteName);
}

void Image::SetNativeSize()
{
    if (sprite)
        SetSize(sprite->size);
}

void Image::Configure(const Element& element)
{
    Widget::Configure(element);
    color = element.Get("color", color);
    curtain = element.Get("curtain", curtain);
    preserveAspect = element.Get("preserveAspect", preserveAspect);
    fillMethod = element.Get("fillMethod", fillMethod);
    fillAmount = element.Get("fillAmount", fillAmount);
    fillFromEnd = element.Get("fillFromEnd", fillFromEnd);
    if (!element.Has("sprite"))
        return;

    SetSprite(element.Get<std::string>("sprite"));
    // `corner` is the wanted size of the left border: 30 on a border of 60 gives a scale of 0.5.
    // The lower bound of 1 avoids a division by zero.
    if (element.Has("corner"))
        borderScale = element.Get<float>("corner") / std::max(sprite->border.left, 1.0f);

    // Given one side only, the other follows the sprite's proportions.
    const Vec2 native = sprite->size;
    // A width of 100 for a 200 by 50 sprite gives 0.5, so the height becomes 25. With neither side
    // given the factor is 0 and the native size is used.
    const float factor = std::max(sizeDelta.x / native.x, sizeDelta.y / native.y);
    FitTo(factor > 0 ? native * factor : native);
}

} // namespace fc
