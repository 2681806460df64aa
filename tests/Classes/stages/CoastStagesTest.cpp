// Stages 21 and 22: the shore and the harbour.

#include "stages/Stage22.h"
#include "stages/Stage23_fishing.h"
#include "stages/Stage23_ship.h"
#include "tests/support/GameTest.h"
#include "tests/support/Playbook.h"

namespace {

using Stage21Test = GameTest;

TEST_F(Stage21Test, TheCoinOnTheSpitIsBankedOnceOnTheWayToTheHarbour) {
    Playbook::of("Stage21").open(game, 3);
    const int coins = game.coinsOnServer();
    Autoplayer player(game);
    EXPECT_FALSE(game.shows("images/game/stage21_crab.png"));
    EXPECT_FALSE(game.shows("images/game/stage21_seaweed.png"));

    // The route visits (240, 300) twice. The second visit would raise the total again if the coin
    // could be taken more than once, and the check below allows exactly one.
    player.walk({{140, 85}, {150, 190}, {240, 215}, {240, 300}, {240, 215}, {240, 300}, {240, 215}});
    EXPECT_FALSE(game.shows("images/game_coin_img.png"));
    player.walk({{335, 190}, {342, 85}, {465, 80}});
    EXPECT_TRUE(game.screen<Stage22>());
    EXPECT_EQ(game.coinsOnServer(), coins + 1);
}

struct Stage22Test : GameTest {
    // The house name picks both the playbook and the lit picture: "ship" gives "Stage22_ship" and
    // "stage22_house_ship_s.png". The waits bracket the one-second delay: at 0.9 seconds the house
    // is lit, and by 1.1 seconds the Branch scene must be in front.
    template <class Branch>
    void expectHouseLeadsTo(const std::string& house) {
        const Playbook& playbook = Playbook::of("Stage22_" + house);
        playbook.open(game, 2);
        Autoplayer player(game);
        playbook.win(player);
        game.wait(0.9s);
        EXPECT_TRUE(game.shows("stage22_house_" + house + "_s.png"));
        game.wait(0.2s);
        EXPECT_TRUE(game.screen<Branch>()) << house;
    }
};

TEST_F(Stage22Test, EachHouseLightsUpAndOpensItsBranchASecondLater) {
    expectHouseLeadsTo<Stage23_ship>("ship");
    expectHouseLeadsTo<Stage23_fishing>("fishing");
}

}  // namespace
