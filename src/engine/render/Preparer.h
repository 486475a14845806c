#pragma once

#include "engine/text/Language.h"

#include <optional>
#include <string>
#include <vector>

namespace fc {

class CanvasRenderer;
class Engine;

/// Keeps a live picture from stalling when a window opens. In the time that frames leave, it has the canvas
/// renderer make the glyphs of all texts in the current language and a copy of every sprite that has been
/// named so far; and it lets those copies stand in while better ones load.
class Preparer {
public:
    Preparer(Engine& engine, CanvasRenderer& renderer);

    /// Call once a frame. Takes a few milliseconds while there is something left to do.
    void Work();
    bool IsDone() const;

private:
    void FollowLanguage();
    void PrepareNext();

    Engine& m_engine;
    CanvasRenderer& m_renderer;
    std::optional<Language> m_language;
    std::vector<std::string> m_texts;
    std::size_t m_nextSprite = 0;
};

} // namespace fc
