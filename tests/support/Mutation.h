#pragma once

#include "engine/base/Random.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace fc {

/// The rounds of a test that tries something else in each; the round is its seed. ENDURANCE_ROUNDS in the
/// environment asks for more than the usual few.
inline auto Rounds(int usual)
{
    const char* wanted = std::getenv("ENDURANCE_ROUNDS");
    return testing::Range(0, wanted ? std::stoi(wanted) : usual);
}

/// From the lowest to the highest.
inline constexpr std::array kExtremeNumbers{
    "-3.4e38", "-9223372036854775808", "-2147483648",         "-2147483647", "-1", "0", "1e-30", "1", "7",
    "1000000", "2147483647",           "9223372036854775807", "3.4e38"};

/// Texts that trouble a formatter, a parser or a typesetter. None needs escaping in JSON.
inline std::string AwkwardText(Random& random)
{
    const std::array<std::string, 7> texts{"",
                                           " ",
                                           "{0}{1:D}{%s%n",
                                           "<color=#><b></size><",
                                           "\u202e\u0301\U0001F600\u0645\u0631\uFFFF",
                                           "12/31/99999 23:59:59",
                                           std::string(5000, '/')};
    return random.Pick(texts);
}

/// Replaces the value after one of the text's colons by an extreme one, which may be of another kind.
inline std::string WithOneValueMutated(std::string json, Random& random)
{
    const std::size_t colon = json.find("\":", random.Range(0, static_cast<int>(json.size())));
    if (colon == json.npos)
        return json.substr(0, random.Range(0, static_cast<int>(json.size())));

    const std::array<std::string, 6> values{random.Pick(kExtremeNumbers),
                                            random.Pick(kExtremeNumbers),
                                            '"' + AwkwardText(random) + '"',
                                            std::string(1, '"') + random.Pick(kExtremeNumbers) + '"',
                                            "null",
                                            "[{}]"};
    const std::size_t start = colon + 2;
    return json.replace(start, json.find_first_of(",}", start) - start, random.Pick(values));
}

} // namespace fc
