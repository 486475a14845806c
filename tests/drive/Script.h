#pragma once

#include "drive/Monkey.h"

namespace fc {

/// Carries out the lines of a drive script, which tests/play/README.md lists.
class Script {
public:
    Script(Player& player, std::uint64_t seed) : m_player(player), m_monkey(player, seed) {}

    /// Throws for a line that fails or is not understood.
    void RunLine(const std::string& line);

private:
    using Words = std::vector<std::string>;

    void Show(const Words& words);
    void LetMonkeyPlay(int actions);
    void GoHome();
    void Expect(const std::string& key, const std::string& wanted);

    Player& m_player;
    Monkey m_monkey;
};

} // namespace fc
