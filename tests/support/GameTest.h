#pragma once

#include <gmock/gmock.h>

#include "tests/support/Driver.h"

/// A test with the game launched. It fails on any warning that it does not take for itself.
class GameTest : public testing::Test {
protected:
    explicit GameTest(desktop::Options options = {}) : game(std::move(options)) {}
    ~GameTest() override { EXPECT_THAT(game.takeWarnings(), testing::IsEmpty()); }

    Driver game;
};
