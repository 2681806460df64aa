/*
 * Plays each stage in the playbook to a win and to its listed losses, at three speeds and on each
 * frame in kFrames. A stage name and a frame make up one test parameter: the frame sets up the
 * game in the base constructor, and the name picks the playbook. The stage is reopened before each
 * attempt, so one result does not carry into the next.
 */
#include "tests/support/Playbook.h"

#include "tests/support/GameTest.h"

namespace {

using Venue = std::tuple<std::string, engine::Size>;

std::vector<std::string> stageNames() {
    std::vector<std::string> names;
    for (const Playbook& playbook : Playbook::all()) names.push_back(playbook.name);
    return names;
}

// GoogleTest takes only letters, digits and underscores here, and names must be unique: Stage6 at
// 768 by 1024 becomes Stage6_on_768x1024.
std::string venueName(const testing::TestParamInfo<Venue>& venue) {
    const auto& [stage, frame] = venue.param;
    return fmt::format("{}_on_{}x{}", stage, frame.width, frame.height);
}

class EveryStage : public GameTest, public testing::WithParamInterface<Venue> {
protected:
    EveryStage() : GameTest({.frame = std::get<engine::Size>(GetParam())}) {}

    const Playbook& playbook = Playbook::of(std::get<std::string>(GetParam()));
};

TEST_P(EveryStage, IsWonByTouchAloneAtEachSpeed) {
    for (const int speed : {1, 2, 3}) {
        for (int draw = 0; draw < playbook.draws; ++draw) {
            playbook.open(game, speed);
            EXPECT_TRUE(playbook.playToWin(game)) << "speed " << speed << ", draw " << draw;
        }
    }
}

TEST_P(EveryStage, ShowsThePictureOfEachWayToLose) {
    for (const int speed : {1, 2, 3}) {
        for (const Playbook::Loss& loss : playbook.losses) {
            playbook.open(game, speed, loss.hasKey);
            EXPECT_TRUE(Playbook::playToLose(game, loss)) << loss.picture << " at speed " << speed;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Run, EveryStage,
                         testing::Combine(testing::ValuesIn(stageNames()), testing::ValuesIn(kFrames)),
                         venueName);

}  // namespace
