/*
 * Pins down how Format reads patterns, rounds numbers and refuses malformed input, and how names
 * and countdowns are made fit to show.
 */
#include "engine/text/Format.h"

#include "engine/base/Error.h"

#include <gtest/gtest.h>

namespace fc {
namespace {

TEST(Format, FillsPlaceholders)
{
    EXPECT_EQ(Format("{1} + {0:D}% {{{1}}}", 80, std::string("弓")), "弓 + 80% {弓}");
    // D2 pads the digits without counting the sign and does not cut longer numbers: -7 gives -07,
    // and 123 stays.
    EXPECT_EQ(Format("{0:D2} {1:00} {2:D2}", 7, 123, -7), "07 123 -07");
    EXPECT_EQ(Format("{0} {1}", 9'000'000'000LL, 0.1f), "9000000000 0.1");
    EXPECT_EQ(Format("{0:F1} {0:0.00} {1:D}", 2, 3.6f), "2.0 2.00 4");
}

TEST(Format, RoundsHalvesAwayFromZero)
{
    // As a float 1.15 is stored slightly too low and still gives 1.2, so rounding does not go by
    // the exact binary value. -0.04 loses its minus sign along with its digits.
    EXPECT_EQ(Format("{0:F0} {1:F1} {2:F1} {3:F1}", 2.5, 0.25f, 1.15f, -0.04), "3 0.3 1.2 0.0");
}

TEST(Format, RefusesMalformedPatterns)
{
    for (const char* pattern : {"{1}", "{0", "{}", "{x}", "{0:}", "{0:Q}", "{0:D-1}"})
        EXPECT_THROW(Format(pattern, 1), Error) << pattern;
}

TEST(Format, ShowsANameAsItIsWritten)
{
    const std::array<std::pair<std::string_view, std::string_view>, 7> cases{{
        {"Ann", "Ann"},
        {std::string_view("A\0n\tn\x7f", 6), "Ann"},
        {"\u202Enna\u202C \u2067x\u2069\u200F", "nna x"},
        {"\u0645\u0631 \u00e9\u0085", "\u0645\u0631 \u00e9"},
        {"\U0001F600\u061C", "\U0001F600"},
        {"ad\u200Bmin\uFEFF\u2028\u00AD\U000E0041", "admin"},
        // Not UTF-8: a long way of writing "A", a lone surrogate, a character cut short, and one cut at the
        // end.
        {"\xC1\x81"
         "A\xED\xA0\x80"
         "n\xE2\x80"
         "n\xF0\x9F",
         "Ann"},
    }};
    for (const auto& [name, shown] : cases)
        EXPECT_EQ(ShownAsWritten(name), shown) << name;
}

TEST(Format, CountsDown)
{
    // 8049 seconds are 2 hours, 14 minutes and 9 seconds; the 0.9 is dropped, not rounded up.
    EXPECT_EQ(FormatCountdown(8049.9), "02:14:09");
    EXPECT_EQ(FormatCountdown(100 * 3600), "100:00:00");
    EXPECT_EQ(FormatCountdown(-5), "00:00:00");
}

} // namespace
} // namespace fc
