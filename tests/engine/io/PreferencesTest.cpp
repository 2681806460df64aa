#include "engine/io/Preferences.h"

#include <gmock/gmock.h>

#include "tests/support/BareEngine.h"

using namespace engine;

namespace {

TEST(PreferencesTest, KeepsWhatWasFlushedAndSetsADamagedFileAside) {
    const ScratchFolder folder;
    const Warnings warnings;
    Preferences settings;
    settings.open(folder / "settings");
    settings.setInt("speed", -3);
    settings.setString("name", " <탈옥왕> & \"co\"\n");
    settings.flush();
    settings.setBool("unflushed", true);

    settings.open(folder / "settings");
    EXPECT_EQ(settings.getInt("speed"), -3);
    EXPECT_EQ(settings.getString("name"), " <탈옥왕> & \"co\"\n");
    EXPECT_EQ(settings.getInt("name", 7), 7);
    EXPECT_FALSE(settings.getBool("unflushed"));

    const std::string cutOff = readFile(folder / "settings")->substr(0, 80);
    ASSERT_TRUE(replaceFile(folder / "settings", cutOff));
    settings.open(folder / "settings");
    EXPECT_EQ(settings.getInt("speed", 1), 1);
    EXPECT_EQ(readFile(folder / "settings.damaged"), cutOff);
    EXPECT_EQ(warnings.lines.size(), 1u);
}

}  // namespace
