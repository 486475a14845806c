/*
 * Splits a line into words, looks the first one up in a table of commands and runs the entry once
 * the number of words fits. Most commands pass straight to the player; the others publish
 * messages, set how the disk behaves, let the monkey loose or check what is on the screen. Faults
 * surface as exceptions that leave `RunLine`. The monkey and the count of pictures live as long as
 * the script, so they carry on from line to line.
 */
#include "drive/Script.h"

#include "core/messages/PlatformMessages.h"
#include "core/messages/ViewMessages.h"
#include "drive/Invariants.h"
#include "drive/Legibility.h"
#include "engine/base/Error.h"
#include "engine/base/Parse.h"

#include <cerrno>
#include <cstdlib>
#include <iterator>
#include <map>
#include <sstream>

namespace fc {
namespace {

template <class Number>
Number ToNumber(const std::string& text)
{
    const std::optional<Number> number = ParseNumber<Number>(text);
    if (!number)
        throw Error("\"{}\" is not a number", text);
    return *number;
}

template <class Enum>
Enum ToEnum(const std::string& name)
{
    if (const auto value = ParseEnum<Enum>(name))
        return *value;
    throw Error("there is no \"{}\"", name);
}

[[noreturn]] void Crash()
{
    // _Exit flushes no streams, so output printed so far would be lost without this. It also runs
    // no destructors and skips `Quit`, so the game gets no chance to save. The status is success
    // because the script asked for it.
    std::fflush(stdout);
    std::_Exit(EXIT_SUCCESS);
}

} // namespace

void Script::RunLine(const std::string& line)
{
    std::istringstream stream(line);
    const Words words{std::istream_iterator<std::string>(stream), {}};
    if (words.empty() || words[0].starts_with('#'))
        return;

    // A stored value may be empty, or have blanks in it.
    const auto value = [&] {
        // Blanks come back as single spaces, however many the line had. "set key" alone stores an
        // empty value.
        return words.size() > 2 ? fmt::to_string(fmt::join(words.begin() + 2, words.end(), " ")) : "";
    };
    constexpr std::size_t kAny = 1000;
    // `fewest` and `most` count the words after the command, so "drag a b" has two. The entries
    // index `words` without checks of their own and rely on this test coming first.
    const struct {
        std::string_view name;
        std::size_t fewest, most;
        std::function<void()> run;
    } commands[] = {
        {"wait", 1, 1, [&] { m_player.Wait(ToNumber<double>(words[1])); }},
        {"until", 1, 1, [&] { m_player.Until(words[1]); }},
        {"tap", 1, 1, [&] { m_player.Tap(words[1]); }},
        {"drag", 2, 2, [&] { m_player.Drag(words[1], words[2]); }},
        {"key", 1, 1, [&] { m_player.Key(words[1]); }},
        {"show", 1, 2, [&] { Show(words); }},
        {"buy", 1, 1,
         [&] {
             MessageHub::Publish(InternalPayMessage{{this}, ToEnum<InternalPayType>(words[1])});
         }},
        {"get", 1, 1, [&] { fmt::print("{}={}\n", words[1], m_player.Get(words[1])); }},
        {"expect", 1, kAny, [&] { Expect(words[1], value()); }},
        {"set", 1, kAny, [&] { m_player.Set(words[1], value()); }},
        {"shot", 1, 1, [&] { m_player.Shot(words[1]); }},
        {"disk", 1, 2, [&] { SetDisk(words); }},
        {"look", 1, 1, [&] { Look(words[1]); }},
        {"monkey", 1, 1, [&] { LetMonkeyPlay(ToNumber<int>(words[1])); }},
        {"home", 0, 0, [&] { GoHome(); }},
        {"crash", 0, 0, Crash},
    };

    for (const auto& command : commands) {
        if (command.name != words[0])
            continue;
        if (words.size() - 1 < command.fewest || words.size() - 1 > command.most)
            throw Error("wrong number of words after \"{}\"", command.name);
        return command.run();
    }
    throw Error("there is no command \"{}\"", words[0]);
}

void Script::Show(const Words& words)
{
    const int argument = words.size() > 2 ? ToNumber<int>(words[2]) : 0;
    MessageHub::Publish(ShowViewMessage{{this}, ToEnum<ShowViewType>(words[1]), argument});
}

void Script::LetMonkeyPlay(int actions)
{
    // Counts from earlier monkey lines are included. If an action throws, nothing is printed.
    m_monkey.Play(actions);
    fmt::print("monkey={}\n", m_monkey.Itinerary());
}

void Script::GoHome()
{
    m_player.Home();
    // The check holds only on the start screen with nothing still flying, which the quiet seconds
    // of `Home` bring about.
    CheckAtRest(m_player);
}

// "disk full", "disk readonly", "disk broken", "disk slow MS" or "disk well": what the disk does to the
// writes from now on.
void Script::SetDisk(const Words& words)
{
    static const std::map<std::string, int> kFailures{
        {"well", 0}, {"full", ENOSPC}, {"readonly", EROFS}, {"broken", EIO}};
    // Starts from a fresh seam each time, so a command replaces the one before: "disk full" after
    // "disk slow 50" fails the writes without delaying them.
    DiskSeam seam;
    if (words[1] == "slow" && words.size() == 3)
        seam.syncDelay = std::chrono::milliseconds(ToNumber<int>(words[2]));
    else if (const auto failure = kFailures.find(words[1]); failure != kFailures.end() && words.size() == 2)
        seam.failure = failure->second;
    else
        throw Error("the disk is well, full, readonly, broken or slow MS");
    m_player.GetEngine().files.SetSeam(seam);
    // A slow disk is slow to the frames too: they go on without it.
    m_player.diskKeepsUp = seam.syncDelay.count() == 0;
}

void Script::Look(const std::string& name)
{
    // Long enough for a window to pop in or a panel to slide.
    constexpr double kSettleSeconds = 0.7;
    // Runs the game for 21 frames, so a look also moves the clock on.
    m_player.Wait(kSettleSeconds);

    const std::vector<std::string> faults = FindIllegible(m_player.GetEngine().canvas);
    if (pictureFolder.empty()) {
        if (!faults.empty())
            throw Error("{}", fmt::join(faults, "; "));
        return;
    }

    // The running number keeps pictures in order and apart: "look shop" as the first look gives
    // "01-shop.png", and a later one does not overwrite it.
    m_player.Shot(pictureFolder / fmt::format("{:02}-{}.png", ++m_looks, name));
    for (const std::string& fault : faults)
        fmt::print("{}: {}\n", name, fault);
}

void Script::Expect(const std::string& key, const std::string& wanted)
{
    // A line of a script can hold no line break.
    std::string found = m_player.Get(key);
    // When there is nothing but line breaks, or nothing at all, npos + 1 is 0 and the text is
    // emptied. "a\nb\n" becomes "a b", which a script can write.
    found.erase(found.find_last_not_of('\n') + 1);
    std::ranges::replace(found, '\n', ' ');
    if (found != wanted)
        throw Error("{} is {}, not {}", key, found, wanted);
}

} // namespace fc
