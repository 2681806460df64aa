/*
 * Checks that settings survive on disk: flushed values come back unchanged, a damaged file is set
 * aside, and a kill in the middle of a flush leaves a complete file. Values are set in memory,
 * written by flush and read again by open, so each test opens the file anew before it looks.
 */
#include "engine/io/Preferences.h"

#include <gmock/gmock.h>

#include <random>

#include "tests/support/BareEngine.h"
#include "tests/support/SuddenDeath.h"

using namespace engine;

namespace {

TEST(PreferencesTest, KeepsWhatWasFlushedAndSetsADamagedFileAside) {
    const ScratchFolder folder;
    const Warnings warnings;
    Preferences settings;
    settings.open(folder / "settings");
    settings.setInt("speed", -3);
    // Leading space, markup characters, quotes, a line break and Korean letters must all come back
    // as they went in.
    settings.setString("name", " <탈옥왕> & \"co\"\n");
    settings.flush();
    settings.setBool("unflushed", true);

    // Opening again discards what was set but not flushed.
    settings.open(folder / "settings");
    EXPECT_EQ(settings.getInt("speed"), -3);
    EXPECT_EQ(settings.getString("name"), " <탈옥왕> & \"co\"\n");
    // Text that is no number gives the fallback, not an error.
    EXPECT_EQ(settings.getInt("name", 7), 7);
    EXPECT_FALSE(settings.getBool("unflushed"));

    const std::string cutOff = readFile(folder / "settings")->substr(0, 80);
    ASSERT_TRUE(replaceFile(folder / "settings", cutOff));
    settings.open(folder / "settings");
    EXPECT_EQ(settings.getInt("speed", 1), 1);
    EXPECT_EQ(readFile(folder / "settings.damaged"), cutOff);
    EXPECT_EQ(warnings.lines.size(), 1u);
}

// The coins stand for what a player was told is saved; the padding grows and shrinks so that the file changes
// size under the kill.
TEST(PreferencesTest, AKilledFlushLosesNothingThatWasAcknowledged) {
    for (unsigned seed = 1; seed <= 30; ++seed) {
        const ScratchFolder folder;
        const auto file = folder / "settings";
        const auto acknowledged = killMidway(
            [&](const Acknowledge& acknowledge) {
                Preferences settings;
                settings.open(file);
                for (int coins = 1;; ++coins) {
                    settings.setInt("coins", coins);
                    // The size climbs to 49,850 at 50 coins and falls to 847 at 51.
                    settings.setString("padding", std::string(coins * 997 % 50'000, '&'));
                    settings.flush();
                    acknowledge(std::to_string(coins));
                }
            },
            std::chrono::microseconds(std::mt19937(seed)() % 40'000));

        const Warnings warnings;
        Preferences settings;
        settings.open(file);
        const int saved = acknowledged.empty() ? 0 : std::stoi(acknowledged.back());
        const int coins = settings.getInt("coins");
        EXPECT_THAT(warnings.lines, testing::IsEmpty()) << "seed " << seed;
        // The kill may land after a flush has finished but before it is acknowledged, so one coin
        // more than the last known is right too.
        EXPECT_TRUE(coins == saved || coins == saved + 1)
            << "seed " << seed << ": " << coins << " after " << saved;
        // The padding must fit the coins read, which shows that both come from the same flush.
        EXPECT_EQ(settings.getString("padding").size(), coins * 997 % 50'000) << "seed " << seed;
    }
}

}  // namespace
