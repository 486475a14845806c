/*
 * Styles a dot by comparing its level with the current one: passed dots are scaled to 0.9, the
 * present one to 1 with its glow on, later ones to 0.8.
 */
#include "home/chests/LevelDot.h"

namespace fc {

void LevelDot::SetLevel(int level, int currLevel)
{
    const auto show = [this](std::string_view color, float scale) {
        m_img.color = Authored<Color>(color);
        Root().scale = Vec3(scale);
    };

    m_text.SetNumber(level);
    m_glow.SetActive(level == currLevel);
    if (level < currLevel)
        show("leftColor", 0.9f);
    else if (level == currLevel)
        show("currColor", 1);
    else
        show("rightColor", 0.8f);
}

} // namespace fc
