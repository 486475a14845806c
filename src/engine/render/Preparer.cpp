/*
 * Spreads the making of sprite copies and glyphs over many frames. Each `Work` call first checks
 * the language, which refills `m_texts` after a change, then prepares items until the time is up:
 * sprites first, then texts from the back of the list. Sprites that become known later make
 * `IsDone` false again, and work resumes.
 */
#include "engine/render/Preparer.h"

#include "engine/Engine.h"
#include "engine/render/CanvasRenderer.h"
#include "engine/render/gl/GlCommands.h"

#include <chrono>

namespace fc {
namespace {

constexpr std::chrono::milliseconds kTimeAFrame{10};

} // namespace

Preparer::Preparer(Engine& engine, CanvasRenderer& renderer) : m_engine(engine), m_renderer(renderer)
{
    renderer.Sprites().standIns = true;
}

void Preparer::Work()
{
    FollowLanguage();
    if (IsDone())
        return;

    const auto end = std::chrono::steady_clock::now() + kTimeAFrame;
    // The clock is read between items, so a single slow one can overrun the limit.
    while (!IsDone() && std::chrono::steady_clock::now() < end)
        PrepareNext();
    if (IsDone())
        gl::ReleaseCompiler();
}

bool Preparer::IsDone() const
{
    return m_texts.empty() && m_nextSprite == m_engine.sprites.Known().size();
}

void Preparer::FollowLanguage()
{
    const Localization& localization = m_engine.localization;
    if (m_language == localization.language.Get())
        return;
    // On the first call no language has been followed yet, so there are no old glyphs to clear.
    if (m_language)
        m_renderer.Glyphs().Clear();
    m_language = localization.language.Get();

    m_texts.clear();
    for (const std::string& key : localization.Keys())
        m_texts.push_back(localization.GetText(key));
    // Numbers and players' names are in no table.
    for (char character = '!'; character <= '~'; ++character)
        m_texts.emplace_back(1, character);
}

void Preparer::PrepareNext()
{
    if (const auto& sprites = m_engine.sprites.Known(); m_nextSprite < sprites.size())
        return m_renderer.Sprites().Prepare(*sprites[m_nextSprite++]);

    const TextLayout layout = m_engine.fonts.Layout(m_texts.back(), {}, Vec2(0));
    m_texts.pop_back();
    for (const PlacedGlyph& glyph : layout.glyphs)
        m_renderer.Glyphs().Find(glyph);
}

} // namespace fc
