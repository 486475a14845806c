#pragma once

#include "engine/base/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fc {

/// The characters of a text, with its colour tags taken out and applied.
struct StyledText {
    std::u32string characters;
    /// One for each character; set inside a colour tag.
    std::vector<std::optional<Color>> colors;

    /// Bytes that are not UTF-8 become U+FFFD, and a tag that makes no sense stays as text.
    static StyledText Parse(std::string_view utf8, bool obeyTags);
};

} // namespace fc
