#pragma once

#include <string>
#include <vector>

namespace fc {

class Canvas;

/// What a player could not read or hit on the screen as it is now, a line each: a key or a placeholder in
/// place of words, an empty label, a missing glyph, and a text or a control that is too small.
std::vector<std::string> FindIllegible(const Canvas& canvas);

} // namespace fc
