/*
 * Fills a cache bounded in bytes with pictures sized to the KiB, and tells by lookups and by the
 * byte total which of them it kept.
 */
#include "engine/media/RecentPictures.h"

#include <gtest/gtest.h>

#include <fmt/core.h>

namespace engine {
namespace {

/// A picture whose pixels take `kib` KiB.
Picture picture(int kib) {
    // A row of 256 pixels at four bytes each is 1 KiB, so the height is the size in KiB.
    return {.area = {0, 0, 256, kib}};
}

TEST(RecentPicturesTest, KeepsWithinItsBoundAndLetsTheLeastRecentlyUsedGoFirst) {
    RecentPictures recent;
    constexpr int kKib = 256;
    constexpr int kRoom = RecentPictures::kBound / (kKib << 10);
    for (int kept = 0; kept < kRoom; ++kept) recent.keep(fmt::format("{}", kept), picture(kKib));
    EXPECT_EQ(recent.bytes(), RecentPictures::kBound);
    ASSERT_TRUE(recent.find("0"));

    // Finding "0" counted as a use, so "1" is now the oldest and makes room. The lookups of "0"
    // and "2" below then leave "3" as the next to go.
    recent.keep("new", picture(kKib));
    EXPECT_EQ(recent.bytes(), RecentPictures::kBound);
    EXPECT_TRUE(recent.find("0")) << "just used";
    EXPECT_FALSE(recent.find("1")) << "used least recently";
    EXPECT_TRUE(recent.find("2"));
    EXPECT_TRUE(recent.find("new"));

    // Kept again under its key, it takes the room of its new size alone.
    recent.keep("new", picture(2 * kKib));
    EXPECT_EQ(recent.bytes(), RecentPictures::kBound);
    EXPECT_EQ(recent.find("new")->area.height, 2 * kKib);
    EXPECT_FALSE(recent.find("3"));
}

TEST(RecentPicturesTest, KeepsNoPictureLargerThanItsLargest) {
    RecentPictures recent;
    recent.keep("icon", picture(1));
    // The largest size is itself allowed; one KiB over it is refused and displaces nothing.
    constexpr int kLargestKib = RecentPictures::kLargest >> 10;
    recent.keep("large", picture(kLargestKib));
    recent.keep("ad", picture(kLargestKib + 1));
    EXPECT_TRUE(recent.find("large"));
    EXPECT_FALSE(recent.find("ad"));
    EXPECT_EQ(recent.bytes(), (1 + kLargestKib) << 10) << "the icon and the large one";
}

}  // namespace
}  // namespace engine
