/*
 * Plays the store as a player would: earning coins, drawing costumes, wearing them, and working
 * through the offerwall's list of apps. The fixture opens the store with no coins before each
 * test, and a test that needs another balance, catalog or screen shape enters again. Dialogs are
 * answered by their text, and results are read from the scene's nodes, the server's balance, the
 * host's records or the pixels of a screenshot. Lost connections, slow replies and scrolling rows
 * are staged by swapping the server's address, by switching off the driver's wait for replies, and
 * by touches that take no time.
 */
#include <set>

#include "engine/io/Files.h"
#include "engine/ui/Button.h"
#include "framework/NativeEntryPoints.h"
#include "framework/Sounds.h"
#include "framework/Spinner.h"
#include "framework/VQSpriteImageDown.h"
#include "framework/VQTableView.h"
#include "framework/VQUtils.h"
#include "network/CoinProcedures.h"
#include "network/MemberInfo.h"
#include "scenes/CostumeDraw.h"
#include "scenes/RankingScene.h"
#include "scenes/StoreScene.h"
#include "stages/Stage2.h"
#include "tests/support/FittedNames.h"
#include "tests/support/GameTest.h"
#include "tests/support/LongCatalog.h"
#include "tests/support/Pixels.h"
#include "tests/support/ScriptedPeer.h"

using namespace engine;
using testing::ElementsAre;

namespace {

constexpr auto kDraw = "store_use_btn_n.png";
constexpr auto kCoinShop = "store_coin_charge_n.png";
constexpr auto kFreeCoins = "store_coin_free_charge_n.png";
constexpr auto kWhoAmI = "store_who_am_i_btn_n.png";
constexpr auto kVideo = "images/offer/offer_vedio_btn_n.png";
constexpr auto kPartner = "images/offer/offer_offer_btn_n.png";
constexpr auto kOfferwall = "images/vqoffer/offer_vqoffer_btn_n.png";
constexpr auto kCloseOfferwall = "images/vqoffer/vqoffer_close_btn_n.png";
constexpr auto kConfirmedRow = "images/vqoffer/vqoffer_check_btn_n.png";
constexpr auto kNoOffers = "광고가 없습니다.\n최초 설치 가능한 앱만 표시됩니다.";
constexpr auto kNoOffersPicture = "images/vqoffer/vqoffer_empty.png";
constexpr auto kArmourCase = "images/store/store_collection_bg2.png";
constexpr auto kMarker = "store_char_select_img1.png";
constexpr auto kArmourMarker = "store_char_select_img2.png";

// The sample catalog's offers.
constexpr auto kCrates = "상자 밀기 (설치형)";
constexpr auto kFishing = "무인도 낚시 (설치형)";
constexpr auto kSailing = "돛단배 여행 (설치형)";

Rect inScene(const Node& node) {
    // Maps the node's own box, from its origin to its size, through the transforms above it, so
    // boxes of nodes with different parents can be compared. In the scene y grows upwards.
    return node.toScene().bounds({{}, node.size()});
}

/// The offerwall's page.
bool isPaper(Color pixel) {
    return isNear(pixel, {255, 248, 236});
}

std::string portrait(int costume) {
    return fmt::format("ranking_char_{}.png", costume);
}

class StoreTest : public GameTest {
protected:
    StoreTest() : GameTest({.catalog = MORVANE_FIXTURES "/catalog.json"}) { enterWith(0); }

    void enterWith(int coins) {
        // The coins are added to what the server already holds, before the scene opens. Entering
        // with 0 therefore keeps the balance, which the tests rely on after a restart.
        game.giveCoins(coins);
        game.open(StoreScene::createScene);
        game.wait(0.3s);
    }

    /// Answers the host's dialog that says `text`.
    void answer(const std::string& text, const std::string& button = "확인") {
        // A failed ASSERT leaves only this helper, and the test itself goes on. The wait after the
        // tap gives the dialog's consequence time to arrive before the caller looks.
        ASSERT_TRUE(game.waitForText(text, 1s)) << text;
        game.tapText(button);
        game.wait(0.3s);
    }

    void draw() {
        // Needs 100 coins on the client and at least one costume missing, because otherwise a
        // message comes instead of the dialog that is answered here.
        game.tap(kDraw);
        answer("옷뽑기를 시작합니다", "시작");
    }

    void openOfferwall() {
        game.tap(kFreeCoins);
        game.tap(kOfferwall);
        game.wait(0.1s);
    }

    /// Takes no time, so no reply can come between two of them.
    void pressRow(const std::string& title) {
        ASSERT_TRUE(game.showsText(title)) << title;
        // Finds the button by its place, 16 units below the middle of the title, and not by its
        // picture, because the picture changes once an offer is confirmed. The row must be in
        // sight.
        const Vec2 button{420, Driver::middleOf(*game.label(title)).y - 16};
        game.touch(TouchPhase::Began, button);
        game.touch(TouchPhase::Ended, button);
    }

    void confirmOffer(const std::string& title) {
        pressRow(title);
        answer("마켓 페이지");
    }

    void expectCoins(int coins, const std::string& written) {
        EXPECT_EQ(game.coinsOnServer(), coins);
        // The balance is the first child of the coin background. The cast to a reference throws if
        // another kind of node ever takes that place, so a changed layout fails loudly.
        EXPECT_EQ(dynamic_cast<Label&>(*game.sprite("store_coin_bg.png")->children().at(0)).text(), written);
    }

    bool isInSight(int costume) {
        const Sprite* figure = game.sprite(portrait(costume));
        // A figure can be in the scene and still be cut off by the edge of its list, so its middle
        // is tested against the clipping too.
        return figure && !figure->isClippedAt(Driver::middleOf(*figure));
    }
    bool isMarked(int costume) {
        // The armour has a marker of its own, so this is false while the armour is worn. For any
        // other costume the marker has to stand exactly where the portrait stands, and that
        // portrait must exist.
        return game.shows(kMarker) && !game.shows(kArmourMarker) &&
               game.sprite(kMarker)->position() == game.sprite(portrait(costume))->position();
    }
    int costumesShown() {
        // The armour counts once, whichever of its two pictures is on show, and the others count
        // by their portraits. A new player gets 1, for costume 0, and a full wardrobe gives 13.
        int count = game.shows("store_ironman_img_0.png") || game.shows("store_ironman_img_1.png");
        for (int costume = 0; costume <= MemberInfo::kLastCostume; ++costume)
            count += game.shows(portrait(costume));
        return count;
    }
    bool spins() { return !game.all<Spinner>().empty(); }
    /// Opens the store again on a catalog of that many offers.
    void enterWithOffers(int offers, const std::function<std::string(const std::string&)>& icon,
                         const CatalogNames& names = {}, Size frame = kFrames[0]) {
        // The catalog has to be written before the restart that is told to use it. Icon addresses
        // come from the callback, so a test can serve them from a file or from a server of its
        // own.
        writeLongCatalog(scratch_ / "catalog.json", 0, offers, icon, names);
        game.restart({.frame = frame, .catalog = scratch_ / "catalog.json"});
        enterWith(0);
    }
    bool flickDownTo(const std::string& title) {
        // The finger moves up the screen from 150 to 680, which brings later rows into sight. The
        // result is false if the title has not come within 200 flicks.
        return game.flickUntil(
            {240, 150}, {240, 680}, [&] { return game.showsText(title); }, 200);
    }
    static ScreenCode screen() { return VQEnvironment::getInstance()->getCurSceneScreen(); }

    /// An offer's row in sight, found by its icon.
    struct Row {
        // Points into the live scene, so it must be used before the next frame can scroll the row
        // away or build it again.
        const Node& cell;
        const Button* button = nullptr;
        std::vector<const Label*> texts;
    };
    static Row rowOf(const VQSpriteImageDown& icon) {
        // Relies on the icon, the button and the texts being direct children of the same cell. The
        // texts keep the order in which the cell holds them.
        Row row{*icon.parent()};
        for (const auto& child : row.cell.children()) {
            if (const auto* found = dynamic_cast<const Button*>(child.get())) row.button = found;
            if (const auto* text = dynamic_cast<const Label*>(child.get())) row.texts.push_back(text);
        }
        return row;
    }

    // Only the address changes, so the real server keeps its data and regainConnection() carries
    // on from the same balance.
    void loseConnection() { NetManager::setBaseUrl(brokenServer_.url()); }
    void regainConnection() { NetManager::setBaseUrl(game.serverUrl()); }

private:
    ScriptedPeer brokenServer_{ScriptedPeer::http("", 503)};
    ScratchFolder scratch_;
};

TEST_F(StoreTest, APlayerEarnsCoinsDrawsEveryCostumeAndKeepsThem) {
    game.tap(kCoinShop);
    game.tap("shop_4_btn_n.png");
    answer("코인 팩을 구매할까요");
    answer("결제완료\n1300코인 획득.");
    game.wait(1s);
    game.back();
    expectCoins(1300, "1,300");

    game.tap(kFreeCoins);
    EXPECT_TRUE(game.showsText("무료코인 50코인 받기"));
    game.tap(kVideo);
    answer("동영상을 보고");
    answer("동영상 광고\n10코인 획득.");
    expectCoins(1310, "1,310");
    game.wait(1s);
    game.tap(kPartner);
    answer("미션을 마치고");
    answer("무료 충전소\n10코인 획득.");
    expectCoins(1320, "1,320");
    game.wait(1s);

    game.tap(kOfferwall);
    game.wait(0.1s);
    // An offer takes two steps: the first press checks it and leads to the market page, and the
    // row then shows its confirmed button, which asks whether the app was installed and pays. A
    // paid row drops off the list.
    confirmOffer(kFishing);
    game.tap(kConfirmedRow);
    answer("com.example.fishing\n앱을 설치한");
    answer("무료코인\n50코인 획득.");
    EXPECT_THAT(game.host().startedApps, ElementsAre("com.example.fishing"));
    EXPECT_FALSE(game.showsText(kFishing));
    game.tap(kCloseOfferwall);
    game.back();
    expectCoins(1370, "1,370");

    int coins = 1370;
    // One costume is owned at the start, so twelve draws at 100 coins take 1,370 down to 170. The
    // ASSERT on a growing count keeps the loop from running on forever if a draw gives nothing
    // new.
    for (int owned = costumesShown(); owned < 13;) {
        draw();
        ASSERT_GT(costumesShown(), owned);
        owned = costumesShown();
        coins -= 100;
        expectCoins(coins, VQUtils::toComma(std::to_string(coins)));
    }
    game.tap(kDraw);
    EXPECT_TRUE(game.waitForText("모든 옷을 구매하였습니다.", 1s));

    game.tap(portrait(10));
    game.wait(0.1s);
    EXPECT_TRUE(isMarked(10));
    game.open(Stage2::scene);
    EXPECT_TRUE(game.waitFor("player10_0.png", 1s));

    // Only those with a clear time are in the ranking.
    Sp_A_MorvaneUpdateCoin finale;
    finale.execute(game.host().getMemberID(), "0", Sp_A_MorvaneUpdateCoin::kFinale, "200000", 0);
    deliverReplies();
    game.open(RankingScene::createScene);
    EXPECT_TRUE(game.waitFor(portrait(10), 1s));

    // After the restart the balance, the costumes, the one being worn and the paid offer all have
    // to be back. With 170 coins left the label needs no comma, so the plain number is compared.
    game.restart();
    enterWith(0);
    expectCoins(coins, std::to_string(coins));
    EXPECT_EQ(costumesShown(), 13);
    EXPECT_TRUE(isMarked(10));
    EXPECT_TRUE(isInSight(10));
    openOfferwall();
    EXPECT_TRUE(game.showsText(kCrates));
    EXPECT_FALSE(game.showsText(kFishing));
}

TEST_F(StoreTest, EachDrawnCostumeScrollsIntoSight) {
    enterWith(1000);
    // With a weight of 0 the armour is not drawn while others are missing. Eleven others are
    // missing and only ten are drawn, so each draw gives a costume that has a portrait to look
    // for.
    MemberInfo::ironManPercent = 0;
    for (int round = 0; round < 10; ++round) {
        const auto before = MemberInfo::buyCharList;
        draw();
        // Entry n of the list stands for costume n + 1, since costume 0 is not in it. If the entry
        // at index 4 is the first that differs, costume 5 was drawn.
        const auto drawn = std::ranges::mismatch(before, MemberInfo::buyCharList).in1 - before.begin() + 1;
        EXPECT_TRUE(isInSight(static_cast<int>(drawn))) << drawn;
    }
}

TEST_F(StoreTest, OnlyOwnedCostumesCanBeWorn) {
    enterWith(100);
    game.tap(kArmourCase);
    game.tap(game.sprites("images/store/ranking_char_shadow.png").at(1));
    // Neither the armour's empty case nor a costume's shadow may react, and the missing click
    // sound shows that the taps were ignored.
    EXPECT_EQ(game.heard(sound::kMenuClick), 0);

    // The largest weight makes the armour certain, so the single draw that 100 coins pay for is
    // sure to give it.
    MemberInfo::ironManPercent = std::numeric_limits<int>::max();
    draw();
    game.tap(kArmourCase);
    game.wait(0.1s);
    EXPECT_TRUE(game.shows(kArmourMarker));
    EXPECT_FALSE(game.shows(kMarker));

    loseConnection();
    game.tap(portrait(0));
    EXPECT_TRUE(game.waitForText(kNetworkErrorText, 1s));
    // The marker may only move once the server has taken the choice, so a failed request leaves
    // the armour marked.
    EXPECT_TRUE(game.shows(kArmourMarker));

    regainConnection();
    game.tap(portrait(0));
    game.wait(0.1s);
    EXPECT_TRUE(isMarked(0));
}

TEST_F(StoreTest, EachFailedDrawSaysWhyAndLeavesTheButtonsUsable) {
    enterWith(99);
    game.tap(kDraw);
    EXPECT_TRUE(game.waitForText("코인이 부족합니다. 충전 후 재시도 해주세요.", 1s));

    // The client now lets the draw begin, but the server still counts 99 coins and refuses. This
    // reaches the server's own message, which differs from the client's by its line break.
    MemberInfo::coin = 100;  // One more than the server knows of.
    draw();
    EXPECT_TRUE(game.showsText("코인이 부족합니다.\n충전 후 재시도 해주세요."));

    // Brings the server to 100 as well, so from here on only the cancelled dialog and the lost
    // connection can stop a draw.
    game.giveCoins(1);
    game.tap(kDraw);
    answer("코인 : 100 - 100 = 0", "취소");

    loseConnection();
    draw();
    EXPECT_TRUE(game.showsText("캐릭터 옷뽑기 중 오류가 발생하였습니다. 재시도 해주세요."));
    EXPECT_FALSE(spins());
    // A draw that failed on the way must cost nothing: the same 100 coins pay for the next one,
    // which ends at 0.
    EXPECT_EQ(costumesShown(), 1);

    regainConnection();
    draw();
    EXPECT_EQ(costumesShown(), 2);
    expectCoins(0, "0");
}

TEST_F(StoreTest, TheDrawGivesOnlyWhatIsMissing) {
    constexpr int kHuge = std::numeric_limits<int>::max();
    const struct {
        std::vector<int> missing;
        int armourWeight;
        std::set<int> outcomes;
    } cases[] = {
        {{1, 8, 12}, 1, {1, 8, 12}},
        {{1, 8, 12}, 0, {1, 12}},
        {{1, 8, 12}, -110, {1, 12}},
        {{1, 8, 12}, kHuge, {8}},
        {{1, 12}, kHuge, {1, 12}},
        {{5, 8}, 50, {8, 100}},
        {{8}, 0, {8}},
    };
    // A weight of 0 or less keeps the armour out while something else is missing, yet it still
    // comes when it is the only one left. A huge weight always picks it, without overflowing, but
    // means nothing once it is owned.
    for (const auto& [missing, armourWeight, outcomes] : cases) {
        MemberInfo::buyCharList.assign(MemberInfo::kLastCostume, 1);
        for (const int costume : missing) MemberInfo::buyCharList[costume - 1] = 0;
        MemberInfo::ironManPercent = armourWeight;
        std::set<int> drawn;
        // The draw is random, so its results are gathered over many rounds. The set must match
        // exactly, so both a costume that is already owned and a missing one that never comes fail
        // the test.
        for (int round = 0; round < 2000; ++round) drawn.insert(drawCostume());
        EXPECT_EQ(drawn, outcomes) << "with the armour's weight at " << armourWeight;
    }
}

TEST_F(StoreTest, AnOverlayBlocksTheStoreUntilTheBackKeyClosesIt) {
    const struct {
        const char* button;
        const char* picture;
        ScreenCode code;
    } overlays[] = {{kWhoAmI, "store_who_am_i_info.png", SCREEN_STORE_WHOAMI},
                    {kCoinShop, "shop_coin_bg.png", SCREEN_STORE_INAPP},
                    {kFreeCoins, "images/offer/offer_bg.png", SCREEN_STORE_OFFER}};
    for (const auto& [button, picture, code] : overlays) {
        game.tap(button);
        // The store's own back button lies under the overlay, and the tap must not reach it. If it
        // did, the player would leave for the lobby.
        game.tap("back_button_btn_n.png");
        EXPECT_TRUE(game.shows(picture));
        EXPECT_EQ(screen(), code);
        game.back();
        EXPECT_FALSE(game.shows(picture));
        EXPECT_EQ(screen(), SCREEN_STORE);
    }
    EXPECT_EQ(game.host().pointChecks, 3) << "on entering, and as the free-coin popup opens and closes";

    openOfferwall();
    // The offerwall ignores the back key and needs its close button, unlike the popup beneath it,
    // which the key does close.
    game.back();
    EXPECT_EQ(screen(), SCREEN_OFFERWALL);
    game.tap(kCloseOfferwall);
    EXPECT_EQ(screen(), SCREEN_STORE_OFFER);
    game.back();

    VQEnvironment::getInstance()->IsShowStartPopup = true;  // As after the lobby that a player comes from.
    const int clicks = game.heard(sound::kMenuClick);
    game.back();
    EXPECT_EQ(game.heard(sound::kMenuClick), clicks + 1);
    EXPECT_EQ(screen(), SCREEN_LOBBY_PROFILE);
    EXPECT_TRUE(game.waitFor("store_btn_n.png", 1s));
}

TEST_F(StoreTest, EachPackPaysWhatItsButtonSaysAndOnlyOnceForADoubleTap) {
    game.tap(kCoinShop);
    // Two taps and a back key come before the shop has answered. One purchase must follow and the
    // shop must stay open, since the next pack's button is tapped in it. The five packs add up to
    // 5,330.
    for (int pack = 1; const int coins : {100, 330, 600, 1300, 3000}) {
        const auto button = fmt::format("shop_{}_btn_n.png", pack++);
        game.tap(button);
        game.tap(button);
        game.back();
        game.wait(0.3s);
        answer("코인 팩을 구매할까요");
        answer(fmt::format("결제완료\n{}코인 획득.", coins));
        EXPECT_FALSE(game.showsText("코인 팩을 구매할까요"));
        EXPECT_FALSE(spins());
    }
    expectCoins(5330, "5,330");
}

TEST_F(StoreTest, TheHostsSpinnerRestsTheButtonsOfTheScreenInFront) {
    for (const char* button : {kCoinShop, kFreeCoins}) {
        // Shown twice and hidden once: the host's calls are not counted, so a single hide has to
        // free the buttons again.
        NativeJniInAppShowProgress();
        NativeJniInAppShowProgress();
        EXPECT_EQ(game.all<Spinner>().size(), 1u);
        game.tap(button);
        EXPECT_EQ(screen(), SCREEN_STORE);
        NativeJniInAppHideProgress();
        game.tap(button);

        // The overlay is now in front, so the spinner holds off the back key there, and the
        // overlay closes only after the spinner has gone.
        NativeJniInAppShowProgress();
        game.back();
        EXPECT_NE(screen(), SCREEN_STORE);
        NativeJniInAppHideProgress();
        EXPECT_FALSE(spins());
        game.back();
        EXPECT_EQ(screen(), SCREEN_STORE);
    }

    // The card has no spinner rule: it shows none and its close button stays live.
    game.tap(kWhoAmI);
    NativeJniInAppShowProgress();
    EXPECT_FALSE(spins());
    game.tap("store_who_am_i_info_close_btn_n.png");
    EXPECT_EQ(screen(), SCREEN_STORE);
    NativeJniInAppHideProgress();
    EXPECT_FALSE(spins());
}

TEST_F(StoreTest, CoinsThatArriveBehindTheCardReachTheLabel) {
    game.tap(kWhoAmI);
    // The host reports the coins while the card covers the store. The label below must take them
    // then, because closing the card does not open the store again.
    NativeJniOfferCoinUpdate(25, "미션");
    answer("미션\n25코인 획득.");
    game.tap("store_who_am_i_info_close_btn_n.png");
    EXPECT_EQ(screen(), SCREEN_STORE);
    expectCoins(25, "25");
}

TEST_F(StoreTest, TheOfferwallRecoversFromALostConnectionAtEachStep) {
    constexpr auto kError = "통신 중 오류가 발생하였습니다. 재시도 해주세요.";
    const auto failOnce = [&](const std::function<void()>& step) {
        loseConnection();
        step();
        EXPECT_TRUE(game.waitForText(kError, 1s));
        // The same message is looked for in each round, so it gets time to go away. Otherwise the
        // next round could pass on the old one.
        game.wait(3s);
        regainConnection();
    };
    const auto claim = [&] {
        game.tap(kConfirmedRow);
        answer("앱을 설치한");
    };

    failOnce([&] { openOfferwall(); });
    game.tap("images/refresh_img.png");
    game.wait(0.1s);
    EXPECT_FALSE(game.shows("images/refresh_img.png"));

    failOnce([&] { pressRow(kCrates); });
    // A check that failed must not turn the row to its confirmed face, or the next step would
    // begin for an offer that the server never answered for.
    EXPECT_FALSE(game.shows(kConfirmedRow));
    confirmOffer(kCrates);

    failOnce(claim);
    claim();
    answer("50코인 획득.");
    game.tap(kCloseOfferwall);
    expectCoins(50, "50");
}

TEST_F(StoreTest, OffersThatWerePaidElsewhereDropOffTheList) {
    openOfferwall();
    for (const char* key : {"offer_crate", "offer_fishing", "offer_boat"}) {
        // A separate request pays the offer behind the back of the open list, which still shows
        // the row. Only pressing the row lets the client learn of it and drop it.
        Sp_VQOfferwallList elsewhere;
        elsewhere.executeCoinUpdate(game.host().getMemberID(), MemberInfo::MemberTable, 50, key);
        deliverReplies();
    }
    for (const char* title : {kFishing, kCrates, kSailing}) {
        pressRow(title);
        game.wait(0.2s);
        EXPECT_FALSE(game.showsText(title));
    }
    EXPECT_TRUE(game.showsText("최초 사용자가 아닙니다."));
    EXPECT_TRUE(game.showsText(kNoOffers));
}

TEST_F(StoreTest, AnAnswerActsOnItsOwnOfferWhateverWasTouchedMeanwhile) {
    openOfferwall();
    confirmOffer(kSailing);

    // The sailing game is touched before the server has answered for the crates.
    pressRow(kCrates);
    // The sailing offer is already confirmed, so this press asks about its installation while the
    // crates' check is still on its way. Both dialogs must come, each naming its own app. If there
    // were one shared "current offer", the second press would replace the first.
    pressRow(kSailing);
    answer("com.example.crate\n앱의 마켓");
    answer("com.example.boat\n앱을 설치한", "취소");
    game.wait(1s);

    // It is touched again before the host has answered for the crates, and the third row during the grant.
    game.tap(game.sprites(kConfirmedRow).front());
    ASSERT_TRUE(game.showsText("com.example.crate\n앱을 설치한"));
    game.tapText("취소");
    pressRow(kSailing);
    NativeJniInstallCheckCoinUpdate();
    pressRow(kFishing);
    game.wait(0.1s);

    EXPECT_THAT(game.host().startedApps, ElementsAre("com.example.crate"));
    EXPECT_TRUE(game.showsText("com.example.fishing\n앱의 마켓"));
    EXPECT_FALSE(game.showsText(kCrates));
    // These are the sailing and the fishing rows. The crates have been paid and are gone, and the
    // press on fishing during the grant was neither lost nor mixed up with it.
    EXPECT_EQ(game.sprites(kConfirmedRow).size(), 2u);

    // An answer from the host with no claim waiting for it must pay nothing, so the balance stays
    // at one offer's 50 coins.
    NativeJniInstallCheckCoinUpdate();  // Nobody asked for this one.
    game.wait(0.1s);
    EXPECT_EQ(game.coinsOnServer(), 50);
}

TEST_F(StoreTest, TheOfferwallStaysOpenUntilItsRequestIsAnswered) {
    openOfferwall();
    ScriptedPeer silent(ScriptedPeer::kSilence);
    NetManager::setBaseUrl(silent.url());
    // The driver would otherwise wait for a reply that never comes. With the request open, the
    // close button has to be ignored.
    game.awaitsReplies = false;
    pressRow(kCrates);
    game.tap(kCloseOfferwall);
    EXPECT_TRUE(spins());
    EXPECT_EQ(screen(), SCREEN_OFFERWALL);
}

// The list has a row for each offer, but builds only those in sight.
TEST_F(StoreTest, ALongOfferwallScrollsToItsLastRowWhichPaysAndDropsOff) {
    constexpr int kOffers = 40;
    const std::string last = fmt::format("제안 {} (설치형)", kOffers - 1);
    enterWithOffers(kOffers, [](const std::string&) { return MORVANE_FIXTURES "/catalog/icon_crate.png"; });
    openOfferwall();
    EXPECT_TRUE(game.showsText("제안 0 (설치형)"));
    EXPECT_LE(game.nodesInScene<VQSpriteImageDown>(), 7);

    int mostIcons = 0;
    // Counted after each frame, because rows are built and dropped during the movement. One more
    // than at rest is allowed, for the moment when one row enters as another leaves.
    game.afterFrame = [&] { mostIcons = std::max(mostIcons, game.nodesInScene<VQSpriteImageDown>()); };
    ASSERT_TRUE(flickDownTo(last));
    game.afterFrame = nullptr;
    EXPECT_LE(mostIcons, 8);
    // The list ends a row's height above its bottom edge.
    EXPECT_FLOAT_EQ(Driver::middleOf(*game.label(last)).y, 126 + 102 + 52 + 16);

    pressRow(last);
    answer(fmt::format("com.example.offer{}\n앱의 마켓", kOffers - 1));
    ASSERT_EQ(game.sprites(kConfirmedRow).size(), 1u);
    // Away and back: the row is built again, with the face of its state.
    for (int swipe = 0; swipe < 3; ++swipe) game.drag({240, 600}, {240, 150}, 0.2s);
    game.wait(2s);
    EXPECT_FALSE(game.showsText(last));
    EXPECT_FALSE(game.shows(kConfirmedRow));
    // The confirmed state must belong to the offer and not to the row's nodes, which were dropped
    // when the row left the sight.
    ASSERT_TRUE(flickDownTo(last));
    EXPECT_EQ(game.sprites(kConfirmedRow).size(), 1u);

    game.tap(kConfirmedRow);
    answer("앱을 설치한");
    answer("무료코인\n50코인 획득.");
    EXPECT_FALSE(game.showsText(last));
    EXPECT_TRUE(game.showsText("제안 0 (설치형)")) << "the list is built again from its top";
    EXPECT_EQ(game.coinsOnServer(), 50);
    Sp_VQOfferwallList probe;
    probe.execute(game.host().getMemberID(), MemberInfo::MemberTable);
    deliverReplies();
    // A fresh request reads the list from the server: 39 offers are left and the last is offer38,
    // so it was the last row that was paid and not a neighbour.
    EXPECT_EQ(VQOfferwallInfo::VQOfferwallInfoList.size(), kOffers - 1u);
    EXPECT_EQ(VQOfferwallInfo::VQOfferwallInfoList.back().MemberTable, fmt::format("offer{}", kOffers - 2));
}

// The player may flick a row away before the server has answered for its offer.
TEST_F(StoreTest, ARowThatScrollsAwayWhileItsOfferIsCheckedComesBackConfirmed) {
    constexpr auto kFirst = "제안 0 (설치형)";
    enterWithOffers(12, [](const std::string&) { return MORVANE_FIXTURES "/catalog/icon_crate.png"; });
    openOfferwall();
    pressRow(kFirst);
    // Touches take no time: the answer can only come in the frames after the row has gone.
    game.touch(TouchPhase::Began, {240, 200});
    // The list moves by 550 units, more than five rows of 102, so the first row is gone before a
    // frame can bring the reply. The dialog still has to name offer0.
    game.touch(TouchPhase::Moved, {240, 750});
    game.touch(TouchPhase::Ended, {240, 750});
    ASSERT_FALSE(game.showsText(kFirst));
    answer("com.example.offer0\n앱의 마켓");
    EXPECT_FALSE(game.shows(kConfirmedRow));

    ASSERT_TRUE(game.flickUntil(
        {240, 680}, {240, 150}, [&] { return game.showsText(kFirst); }, 20));
    EXPECT_EQ(game.sprites(kConfirmedRow).size(), 1u);
}

TEST_F(StoreTest, TheIconOfARowThatScrollsAwayIsNeitherShownNorSaved) {
    ScriptedPeer icons(ScriptedPeer::http(*readFile(MORVANE_FIXTURES "/catalog/icon_crate.png")));
    enterWithOffers(100, [&](const std::string& name) { return icons.url() + name; });
    // The icon server takes requests but holds its replies, so rows can leave the sight with their
    // icons still on the way. Waiting for replies has to be off, or the driver would wait for the
    // held ones.
    icons.hold();
    game.awaitsReplies = false;
    openOfferwall();
    // The simulated clock does not wait for the list, which the server sends in its own time.
    ASSERT_TRUE(game.waitForText("제안 0 (설치형)", 1h));
    ASSERT_TRUE(flickDownTo("제안 99 (설치형)"));

    icons.release();
    game.awaitsReplies = true;
    game.wait(0.1s);
    const auto saved = [&](const std::string& name) {
        return std::filesystem::exists(game.director().writablePath() / name);
    };
    const auto asked = [&](const std::string& name) {
        return std::ranges::any_of(icons.requests(), [&](const auto& request) {
            return request.head.starts_with("GET /" + name + " ");
        });
    };
    // The first icon must have been asked for, or its missing file would prove nothing. The last
    // row stayed in sight, so its icon is saved.
    EXPECT_TRUE(asked("offer0.png"));
    EXPECT_FALSE(saved("offer0.png"));
    EXPECT_TRUE(saved("offer99.png"));
    // Compares the icons in the whole scene with those that are on show. A difference would mean
    // that a hidden row still holds one.
    EXPECT_EQ(game.nodesInScene<VQSpriteImageDown>(), static_cast<int>(game.all<VQSpriteImageDown>().size()))
        << "no icon waits in a row out of sight";
}

// On a small phone and a tall one, whatever their length.
TEST_F(StoreTest, EveryOffersTextsCanBeReadAndStayBetweenItsIconAndItsButton) {
    // The texts keep this far from the icon and from the button.
    constexpr float kGap = 7;
    const std::vector<std::string> names = namesOfManyLengths();
    const auto named = [&](const Label& label) {
        const char32_t start = utf8::decode(label.text()).at(0);
        // Looks up the full name by the label's first character alone, so the names must all start
        // differently and a label must begin with one of them.
        return *std::ranges::find(names, start,
                                  [](const std::string& name) { return utf8::decode(name).at(0); });
    };
    for (const Size frame : {kFrames[0], kFrames[2]}) {
        SCOPED_TRACE(frame.height);
        enterWithOffers(
            static_cast<int>(names.size()),
            [](const std::string&) { return MORVANE_FIXTURES "/catalog/icon_crate.png"; },
            {.offerTitle = [&](int offer) { return names.at(offer); },
             .offerContent = [&](int offer) { return names.at(names.size() - 1 - offer); }},
            frame);
        openOfferwall();

        std::set<std::string> checked;
        game.afterFrame = [&] {
            for (const VQSpriteImageDown* icon : game.all<VQSpriteImageDown>()) {
                const auto [row, button, texts] = rowOf(*icon);
                ASSERT_TRUE(button);
                ASSERT_EQ(texts.size(), 2u);
                const float left = icon->toScene().bounds({{}, icon->size()}).maxX() + kGap;
                const float right = button->toScene().bounds({{}, button->size()}).minX() - kGap;
                for (const Label* text : texts) {
                    const bool isTitle = text->style().size == 17;
                    const std::string given = named(*text) + (isTitle ? " (설치형)" : "");
                    // The same text is seen again in many frames, and the first sight is enough.
                    // The title's added ending keeps it apart from the same name used as a
                    // content.
                    if (!checked.insert(given).second) continue;
                    expectFitted(*text, given, left, right, text->style().size);
                }
            }
        };
        game.flickUntil(
            {240, 150}, {240, 680}, [&] { return checked.size() == 2 * names.size(); }, 50);
        game.afterFrame = nullptr;
        EXPECT_EQ(checked.size(), 2 * names.size());
    }
}

// Wherever the list stands, a row's texts and its button have nothing but the page's paper between them.
TEST_F(StoreTest, TheRowsStandOnPlainPaper) {
    constexpr int kOffers = 40;
    constexpr float kRowHeight = 102;
    // The row's line lies along its bottom; a unit more on each edge is left to the filtering.
    constexpr float kLine = 2;

    for (const Size frame : {kFrames[0], kFrames[2]}) {
        SCOPED_TRACE(frame.height);
        enterWithOffers(
            kOffers, [](const std::string&) { return MORVANE_FIXTURES "/catalog/icon_crate.png"; }, {},
            frame);
        openOfferwall();
        EXPECT_FALSE(game.shows(kNoOffersPicture));
        const Image page = game.director().screenshot();
        EXPECT_TRUE(isPaper(page.pixel(page.width() / 2, page.height() - 1)))
            << "the page reaches the bottom";

        int places = 0;
        int rows = 0;
        int stains = 0;
        const auto look = [&] {
            const Image shot = game.director().screenshot();
            const float perUnit = game.director().view().pixelsPerUnit();
            const Rect window = inScene(*game.all<VQTableView>().at(0));
            for (const VQSpriteImageDown* icon : game.all<VQSpriteImageDown>()) {
                const auto [row, button, texts] = rowOf(*icon);
                ++rows;
                float left = 0;
                for (const Label* text : texts) left = std::max(left, inScene(*text).maxX() + 1);
                const float right = inScene(*button).minX() - 1;
                // Rows at the edges of the list are only partly visible, so the strip is cut to
                // the list's window. Without that, pixels that belong to something else on the
                // screen would count as stains.
                const float bottom = std::max(row.toScene()({0, kLine + 1}).y, window.minY());
                const float top = std::min(row.toScene()({0, kRowHeight - 1}).y, window.maxY());
                // The scene counts y upwards in units and the picture downwards in pixels. In a
                // picture 800 pixels high, at one pixel to a unit, a strip from 201 up to 300
                // covers the pixel rows 500 to 598.
                for (int y = static_cast<int>(shot.height() - top * perUnit);
                     y < static_cast<int>(shot.height() - bottom * perUnit); ++y) {
                    for (int x = static_cast<int>(left * perUnit); x < static_cast<int>(right * perUnit); ++x)
                        stains += !isPaper(shot.pixel(x, y));
                }
            }
            ++places;
        };
        // Each slow drag, of a little less than three rows, leaves the rows at new heights, down to past the
        // end.
        look();
        for (int drag = 0; drag < 20 && !game.showsText(fmt::format("제안 {} (설치형)", kOffers - 1));
             ++drag) {
            // The 300 units are just short of three rows, or 306, so the rows stop 6 units off
            // their former heights each time. The second's wait lets the list come to rest.
            game.drag({240, 300}, {240, 600}, 1s);
            game.wait(1s);
            look();
        }
        game.drag({240, 300}, {240, 600}, 1s);
        look();
        EXPECT_GE(places, 10);
        // Makes sure that rows were really looked at, since no stains among no rows would pass as
        // well.
        EXPECT_GE(rows, 5 * places);
        EXPECT_EQ(stains, 0);
    }
}

// An empty list has a picture above its text, in the room that the rows would have.
TEST_F(StoreTest, AnEmptyOfferwallShowsAPictureAboveItsText) {
    for (const Size frame : {kFrames[0], kFrames[2]}) {
        SCOPED_TRACE(frame.height);
        enterWithOffers(
            0, [](const std::string&) { return ""; }, {}, frame);
        openOfferwall();
        ASSERT_TRUE(game.showsText(kNoOffers));
        ASSERT_TRUE(game.shows(kNoOffersPicture));
        const Rect text = inScene(*game.label(kNoOffers));
        const Rect picture = inScene(*game.sprite(kNoOffersPicture));
        EXPECT_FLOAT_EQ(picture.centre().x, text.centre().x);
        EXPECT_GT(picture.minY(), text.maxY());
        EXPECT_LT(picture.maxY(), game.director().view().visibleSize().height - 109)
            << "under the notice's rule";
    }
}

// Whatever the screen's shape, the page is paper from its notice down to its foot, which stands on the
// screen's bottom and draws over the list, so that the lowest rows in sight go under its edge.
TEST_F(StoreTest, TheOfferwallsPaperReachesItsFootOnTheScreensBottomAndTheRowsGoUnderIt) {
    constexpr auto kFoot = "images/vqoffer/vqoffer_footer.png";
    constexpr float kListBottom = 126;
    constexpr float kRule = 109;
    // Where no row has anything to draw.
    constexpr float kMargin = 3;
    // The foot's edge is even all along for this depth, past a unit left to the filtering.
    constexpr float kEdge = 10;
    for (const Size frame : {kFrames[0], kFrames[2], Size{904, 2316}, Size{400, 1200}}) {
        for (const int offers : {40, 0}) {
            SCOPED_TRACE(fmt::format("{}x{}, {} offers", frame.width, frame.height, offers));
            enterWithOffers(
                offers, [](const std::string&) { return MORVANE_FIXTURES "/catalog/icon_crate.png"; }, {},
                frame);
            openOfferwall();
            ASSERT_EQ(game.showsText(kNoOffers), offers == 0);
            const Image shot = game.director().screenshot();
            const float perUnit = game.director().view().pixelsPerUnit();
            const float height = game.director().view().visibleSize().height;
            // Turns a height in the scene into a pixel row counted from the top, so a greater y
            // gives a smaller row. That is why the loops below run from the upper height to the
            // lower.
            const auto rowAt = [&](float y) { return static_cast<int>(shot.height() - y * perUnit); };
            const int margin = static_cast<int>(kMargin * perUnit);

            int stains = 0;
            for (int y = rowAt(height - kRule - 1); y < rowAt(kListBottom + 1); ++y)
                stains += !isPaper(shot.pixel(margin, y));
            EXPECT_EQ(stains, 0) << "paper from the notice's rule down to the foot";
            EXPECT_TRUE(isPaper(shot.pixel(shot.width() / 2, shot.height() - 1))) << "the foot is paper too";

            ASSERT_TRUE(game.shows(kFoot));
            const Rect foot = inScene(*game.sprite(kFoot));
            EXPECT_FLOAT_EQ(foot.minY(), 0);
            EXPECT_FLOAT_EQ(foot.maxY(), kListBottom);
            EXPECT_LE(foot.minX(), 0);
            EXPECT_GE(foot.maxX(), shot.width() / perUnit);
            // The remaining checks need a list with rows, and an empty offerwall has none.
            if (offers == 0) continue;

            const VQTableView* list = game.all<VQTableView>().at(0);
            EXPECT_FLOAT_EQ(inScene(*list).minY(), kListBottom);
            const std::vector<Node*> drawn = game.all<Node>();
            // The nodes are listed in the order in which they are drawn, so the later one covers
            // the earlier.
            EXPECT_GT(std::ranges::find(drawn, game.sprite(kFoot)), std::ranges::find(drawn, list))
                << "the foot draws over the list";
            float lowest = height;
            for (const VQSpriteImageDown* icon : game.all<VQSpriteImageDown>())
                lowest = std::min(lowest, rowOf(*icon).cell.toScene()({0, 0}).y);
            // The lowest row must reach below 116, or there would be nothing for the foot to hide
            // and the pixel checks that follow would pass without a row there.
            EXPECT_LT(lowest, kListBottom - kEdge) << "a row runs on under the foot";
            // Nothing of that row shows there: the foot's edge runs on whole across it.
            int bare = 0;
            int shown = 0;
            for (int y = rowAt(kListBottom - 1); y < rowAt(kListBottom - kEdge); ++y) {
                const Color edge = shot.pixel(margin, y);
                bare += isPaper(edge);
                // Each pixel row is compared with its own pixel near the left margin, where no row
                // draws anything. The foot's edge is even, so any difference comes from the list
                // showing through. The bare count makes sure that the reference pixel is the foot
                // and not paper.
                for (int x = 0; x < shot.width(); ++x) shown += !isNear(shot.pixel(x, y), edge);
            }
            EXPECT_EQ(bare, 0) << "the foot's edge, not bare paper";
            EXPECT_EQ(shown, 0) << "of the row under the foot's edge";
        }
    }
}

// Rows are built again as they come back into sight; an icon that has shown is not fetched or decoded again.
TEST_F(StoreTest, IconsThatHaveShownShowAgainAtOnceAsTheirRowsComeBack) {
    constexpr int kOffers = 40;
    ScriptedPeer icons(ScriptedPeer::http(*readFile(MORVANE_FIXTURES "/catalog/icon_crate.png")));
    enterWithOffers(kOffers, [&](const std::string& name) { return icons.url() + name; });
    openOfferwall();

    const auto offerOf = [](const VQSpriteImageDown& icon) {
        for (const auto& child : icon.parent()->children()) {
            if (const auto* title = dynamic_cast<const Label*>(child.get()))
                return std::stoi(title->text().substr(title->text().find(' ')));
        }
        throw std::logic_error("a row without a title");
    };
    std::set<int> shown;
    std::set<int> ringing;
    game.afterFrame = [&] {
        const auto spinners = game.all<Spinner>();
        for (const VQSpriteImageDown* icon : game.all<VQSpriteImageDown>()) {
            const bool rings = std::ranges::any_of(
                spinners, [&](const Spinner* spinner) { return spinner->parent()->parent() == icon; });
            // Tested before the icon is noted as shown, so the spinner of a first download is not
            // held against it. Only an icon that had its picture in an earlier frame and spins
            // again is recorded.
            if (rings && shown.contains(offerOf(*icon))) ringing.insert(offerOf(*icon));
            if (icon->picture().texture) shown.insert(offerOf(*icon));
        }
    };
    ASSERT_TRUE(flickDownTo(fmt::format("제안 {} (설치형)", kOffers - 1)));
    ASSERT_TRUE(game.flickUntil(
        {240, 680}, {240, 150}, [&] { return game.showsText("제안 0 (설치형)"); }, 200));
    game.afterFrame = nullptr;

    EXPECT_EQ(shown.size(), kOffers);
    EXPECT_THAT(ringing, testing::IsEmpty());
    for (const int offer : shown) {
        const auto asked = std::ranges::count_if(icons.requests(), [&](const auto& request) {
            return request.head.starts_with(fmt::format("GET /offer{}.png ", offer));
        });
        // Each row came into sight on the way down and again on the way back, so a second request
        // would mean that the picture was not kept.
        EXPECT_EQ(asked, 1) << offer;
    }
}

}  // namespace

// On a screen taller than the store's picture, its wall goes on up to the top bar.
TEST_F(StoreTest, TheWallGoesOnUpToTheTopBarOnEveryShapeOfScreen) {
    for (const Size frame : {kFrames[0], kFrames[1], kFrames[2], Size{904, 2316}, Size{400, 1200}}) {
        SCOPED_TRACE(fmt::format("{}x{}", frame.width, frame.height));
        game.restart({.frame = frame, .catalog = game.options().catalog});
        enterWith(0);
        const Shot shot(game.director());
        // Looks for black from the screen's bottom up to the lower edge of the top bar, which is
        // where a wall that ended too early would leave a gap.
        EXPECT_EQ(shot.blackBetween(0, inScene(*game.sprite("store_coin_back_bg.png")).minY()), 0);
    }
}

// On a screen taller than the vault, its plates go on up to the top and its hoard down to the bottom, so that
// nothing of the store shows around the coin shop.
TEST_F(StoreTest, TheCoinShopsVaultCoversEveryShapeOfScreen) {
    for (const Size frame : {kFrames[0], kFrames[1], kFrames[2], Size{904, 2316}, Size{400, 1200}}) {
        SCOPED_TRACE(fmt::format("{}x{}", frame.width, frame.height));
        game.restart({.frame = frame, .catalog = game.options().catalog});
        enterWith(0);
        game.tap(kCoinShop);
        Rect vault = inScene(*game.sprite("shop_coin_bg.png"));
        // Starts from the vault's own extent and widens it by whatever pieces are on show. A
        // screen that the vault fills by itself may have none, and the loop then changes nothing.
        float bottom = vault.minY(), top = vault.maxY();
        for (const char* piece : {"shop_coin_bg_above.png", "shop_coin_bg_below.png"}) {
            for (const Sprite* sprite : game.sprites(piece)) {
                bottom = std::min(bottom, inScene(*sprite).minY());
                top = std::max(top, inScene(*sprite).maxY());
            }
        }
        EXPECT_LE(bottom, 0);
        EXPECT_GE(top, game.director().runningScene()->height());
    }
}
