#pragma once

#include "drive/Monkey.h"

namespace fc {

/// Carries out the lines of a drive script, which tests/play/README.md lists.
class Script {
public:
    Script(Player& player, std::uint64_t seed) : m_player(player), m_monkey(player, seed) {}

    /// Throws for a line that fails or is not understood.
    void RunLine(const std::string& line);

    /// Where `look` leaves its pictures. It then reports what is illegible and goes on, so that the picture
    /// of every fault is there to be seen. Without a folder nothing is drawn, and the first fault throws.
    std::filesystem::path pictureFolder;

private:
    using Words = std::vector<std::string>;

    void Show(const Words& words);
    void LetMonkeyPlay(int actions);
    void GoHome();
    void Look(const std::string& name);
    void SetDisk(const Words& words);
    void Expect(const std::string& key, const std::string& wanted);

    Player& m_player;
    Monkey m_monkey;
    int m_looks = 0;
};

} // namespace fc
