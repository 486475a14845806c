/*
 * Shows levels 1 to 4 as that many stars, and any other level as a single star with its number.
 */
#include "core/widgets/LevelStars.h"

namespace fc {

void LevelStars::SetLevel(int level)
{
    const bool asStars = level >= 1 && level <= std::ssize(m_stars);
    int number = 0;
    for (Widget* star : m_stars)
        star->SetActive(asStars && ++number <= level);
    m_starLevel.SetActive(!asStars);
    m_starLevelText.SetNumber(level);
}

} // namespace fc
