/*
 * Drives the lobby and its profile panel through taps, keys and typed text, and checks what the
 * screen, the holders and the server then show. The helpers stack up: openLobby launches and skips
 * the loading, openProfile adds the tap that opens the panel, and submit fills in a nickname and
 * presses on to the question. Later tests measure the skies, the rules and the app grid on screens
 * of several shapes, some with a catalog written for the purpose.
 */
#include <fstream>

#include "framework/NativeEntryPoints.h"
#include "framework/VQUtils.h"
#include "network/Holders.h"
#include "scenes/ForbiddenWords.h"
#include "scenes/RankingScene.h"
#include "scenes/StoreScene.h"
#include "scenes/lobby/AppGrid.h"
#include "tests/Classes/scenes/LaunchFixture.h"
#include "tests/support/FittedNames.h"
#include "tests/support/LongCatalog.h"
#include "tests/support/Pixels.h"

using namespace engine;

namespace {

constexpr auto kNext = "images/main/profile_next_btn_n.png";
constexpr auto kSettings = "profile_config_btn_n.png";
constexpr auto kMusicOn = "profile_config_bgm_bg1.png";
constexpr auto kMusicOff = "profile_config_bgm_bg2.png";
constexpr auto kSpinner = "images/progress_img.png";
constexpr int kNickname = 0;
constexpr int kPrisonerName = 1;

class MainSceneTest : public LaunchFixture {
protected:
    void openProfile(const desktop::Options& options = {}) {
        openLobby(options);
        game.tap(kPlay);
    }

    // Looked up anew at each call, because a relaunch builds new boxes.
    EditBox* box(int which) const { return game.all<EditBox>().at(which); }

    // Types as a player would: the tap puts the cursor in the box, Backspace empties it, and the
    // text then arrives through the keyboard. The loop runs until the box is empty, so a box that
    // still holds text must be able to take keys.
    void fillIn(int which, const std::string& text) {
        game.tap(box(which));
        while (!box(which)->text().empty()) game.press(Key::Backspace);
        game.type(text);
    }

    void submit(const std::string& nickname) {
        fillIn(kNickname, nickname);
        game.tap(kNext);
    }

    /// Registers the first nickname, and comes back in a later launch.
    void openProfileAs(const std::string& nickname) {
        openProfile();
        submit(nickname);
        answer("예");
        openProfile();
    }

    /// The icon of that app, if its row is in sight.
    VQButtonImageDown* icon(int app) const {
        const auto icons = game.all<VQButtonImageDown>();
        // The tag is the app's index in the list. Rows out of sight have no icons, hence the null.
        const auto found = std::ranges::find(icons, app, &Node::tag);
        return found == icons.end() ? nullptr : *found;
    }

    // Compares the middles, so a marker still sliding is on neither option.
    bool markerIsOn(const char* option) const {
        return Driver::middleOf(*game.sprite("profile_config_bgm_select.png")) ==
               Driver::middleOf(*game.sprite(option));
    }
};

TEST_F(MainSceneTest, ANewPlayerSetsUpReachesTheRankingAndFindsItAllKeptAfterARestart) {
    ASSERT_TRUE(reachesLobby());
    game.tap(kPlay);
    fillIn(kNickname, "탈옥 왕");
    fillIn(kPrisonerName, "번개 발");
    EXPECT_TRUE(game.shows("images/main/main_speed_1.png"));
    game.tap("images/main/main_speed_3_off.png");
    EXPECT_TRUE(game.shows("images/main/main_speed_1_off.png"));
    // The third speed is stored as 0, not as 3.
    EXPECT_EQ(MemberInfo::copSpeed, 0);
    game.tap(kSettings);
    EXPECT_TRUE(markerIsOn(kMusicOn));
    game.tap(kMusicOff);
    game.tap("profile_config_close_btn_n.png");

    game.tap(kNext);
    EXPECT_TRUE(game.showsText("-최초 등록 무료-"));
    answer("예");
    EXPECT_TRUE(game.showsText("속도 조절 이란"));
    answer("확인");
    EXPECT_TRUE(game.screen<RankingScene>());

    game.restart();
    ASSERT_TRUE(reachesLobby());
    game.tap(kPlay);
    EXPECT_EQ(box(kNickname)->text(), "탈옥왕");
    EXPECT_EQ(box(kPrisonerName)->text(), "번개발");
    EXPECT_TRUE(game.shows("images/main/main_speed_3.png"));
    game.tap(kSettings);
    EXPECT_TRUE(markerIsOn(kMusicOff));
    game.back();
    game.tap(kNext);
    EXPECT_TRUE(game.screen<RankingScene>()) << "no question and no explanation this time";
}

TEST_F(MainSceneTest, ABadNicknameGetsAToastAndGoesNoFurther) {
    // Spaces are dropped before the checks: three of them count as no name, and fu ck is still
    // caught. A tab is not dropped and has a toast of its own.
    const std::pair<const char*, const char*> cases[] = {
        {"", "이름을 입력해 주세요."},
        {"   ", "이름을 입력해 주세요."},
        {"나는fuck왕", "비속어 및 금칙어가 포함되어 있습니다."},
        {"fu ck", "비속어 및 금칙어가 포함되어 있습니다."},
        {"민\t수", "공백 없이 입력해 주세요."},
    };
    openProfile();
    for (const auto& [nickname, toast] : cases) {
        game.tap(box(kNickname));
        box(kNickname)->setText(nickname);
        game.tap(kNext);
        EXPECT_TRUE(game.waitForText(toast, 0.2s)) << nickname;
        EXPECT_FALSE(game.showsText("예")) << nickname;
        // Lets the toast go, as the next case may expect the same words.
        game.wait(3s);
    }
}

TEST(ForbiddenWordsTest, CatchesTheWholeTableAndLetsOrdinaryNamesPass) {
    std::ifstream table(MORVANE_FIXTURES "/../../Classes/scenes/forbidden_words.txt");
    int words = 0;
    for (std::string word; std::getline(table, word); ++words)
        EXPECT_TRUE(containsForbiddenWord(word)) << word;
    // Also fails if the table cannot be opened, when the loop would pass over nothing.
    EXPECT_EQ(words, 488);
    // The capitals pass because the comparison heeds case; the same word in small letters is
    // refused.
    for (const char* name : {"민수", "지영", "하늘", "탈옥왕", "FUCK"})
        EXPECT_FALSE(containsForbiddenWord(name)) << name;
}

TEST_F(MainSceneTest, ChangingTheNicknameCostsCoinsAndMayBeCalledOff) {
    openProfileAs("a&b=%+");
    submit("민수");
    EXPECT_TRUE(game.showsText("비용 : 30coin"));
    answer("취소");
    // Calling off brings back the registered name, while a refusal for lack of coins keeps the new
    // one in the box, so it can be sent again below without retyping.
    EXPECT_EQ(box(kNickname)->text(), "a&b=%+");

    submit("민수");
    answer("예");
    EXPECT_TRUE(game.showsText("코인이 부족합니다."));
    EXPECT_EQ(box(kNickname)->text(), "민수");

    game.giveCoins(40);
    game.tap(kNext);
    answer("예");
    EXPECT_TRUE(game.screen<RankingScene>());
    EXPECT_EQ(game.coinsOnServer(), 10);
}

TEST_F(MainSceneTest, ATakenNicknameOrALostLineLeavesThePanelUsable) {
    // Takes the name for another member through the procedure itself, and has the reply delivered
    // so that it is taken before the panel opens.
    Sp_A_MorvaneNickName rival;
    rival.execute("rival", "민수");
    deliverReplies();
    openProfile();
    submit("민수");
    answer("예");
    EXPECT_TRUE(game.showsText("등록된 닉네임 입니다."));

    submit("지영");
    answer("취소");
    EXPECT_EQ(box(kNickname)->text(), "지영") << "there is no older name to go back to";

    const ScriptedPeer broken(ScriptedPeer::http("", 500));
    NetManager::setBaseUrl(broken.url());
    game.tap(kNext);
    answer("예");
    EXPECT_TRUE(game.showsText(kNetworkErrorText));
    EXPECT_FALSE(game.shows(kSpinner));

    const ScriptedPeer silent(ScriptedPeer::kSilence);
    NetManager::setBaseUrl(silent.url());
    // The silent peer never answers, so the driver must not wait for a reply in the steps that
    // follow.
    game.awaitsReplies = false;
    game.tap(kNext);
    answer("예");
    EXPECT_TRUE(game.shows(kSpinner));
    game.tap(kNext);
    EXPECT_FALSE(game.showsText("예")) << "one request at a time";
}

// Coins credited by the host are announced at once, over whatever question is open.
TEST_F(MainSceneTest, NewsOfCoinsDuringTheNicknameQuestionLeavesTheQuestionAnswerable) {
    openProfile();
    submit("탈옥왕");
    // Goes through the director's queue, so the news arrives in a later frame, with the question
    // already open.
    game.director().hostAnswers().post([] { NativeJniOfferCoinUpdate(10, "무료 충전소"); });
    ASSERT_TRUE(game.waitForText("10코인 획득.", 1s));
    // The news lies on top and is closed first; the question beneath must still take its answer.
    answer("확인");
    answer("예");
    EXPECT_EQ(MemberInfo::nickName, "탈옥왕");
    EXPECT_TRUE(game.showsText("속도 조절 이란"));
}

TEST_F(MainSceneTest, TheMusicPopupIsModalAndItsMarkerFinishesEachSlide) {
    openProfile();
    game.tap(kSettings);
    // The box is empty, so fillIn only taps and types, and the open popup must swallow both. An
    // empty name would bring up the toast if the button were heard.
    fillIn(kNickname, "민수");
    game.tap(kNext);
    EXPECT_EQ(box(kNickname)->text(), "");
    EXPECT_FALSE(game.waitForText("이름을 입력해 주세요.", 0.2s));

    game.tap(kMusicOff);
    // Comes while the marker is still sliding and is ignored; only the tap after the 0.3 s wait
    // switches the music on again.
    game.tap(kMusicOn);
    game.wait(0.3s);
    EXPECT_TRUE(markerIsOn(kMusicOff));
    EXPECT_FALSE(VQEnvironment::getInstance()->getIsBGM());
    game.tap(kMusicOn);
    EXPECT_TRUE(VQEnvironment::getInstance()->getIsBGM());
}

TEST_F(MainSceneTest, TheBackKeyLeadsOutOneStepAtATime) {
    openProfile();
    game.tap("store_btn_n.png");
    ASSERT_TRUE(game.screen<StoreScene>());
    game.back();
    game.tap(kSettings);
    game.back();
    EXPECT_FALSE(game.shows(kMusicOn));
    EXPECT_TRUE(game.shows(kNext));
    game.back();
    EXPECT_TRUE(game.shows(kPlay));
    EXPECT_FALSE(game.shows(kNext));
    EXPECT_FALSE(game.director().hasEnded());
    game.back();
    EXPECT_TRUE(game.director().hasEnded());
}

TEST_F(MainSceneTest, TheHostsSpinnerHoldsTheButtonsInFront) {
    // Taps the same button twice, under the spinner and after it. Both callers end on the same
    // screen code, since play opens the panel and closing the popup returns to it.
    const auto expectHeld = [&](const char* button) {
        const ScreenCode before = screenCode();
        NativeJniInAppShowProgress();
        game.tap(button);
        EXPECT_TRUE(game.shows(kSpinner));
        EXPECT_EQ(screenCode(), before);
        NativeJniInAppHideProgress();
        game.tap(button);
        EXPECT_FALSE(game.shows(kSpinner));
        EXPECT_EQ(screenCode(), SCREEN_LOBBY_PROFILE);
    };
    openLobby();
    expectHeld(kPlay);
    game.tap(kSettings);
    expectHeld("profile_config_close_btn_n.png");
}

TEST_F(MainSceneTest, TheGridScrollsToItsLastAppAndAnIconOpensItsMarketPage) {
    openLobby({.frame = {768, 1024}, .catalog = kSampleCatalog}, [] {
        StartInfo::NoticeText.clear();
        StartInfo::IsShow = false;
        // Twelve copies go in front to make 17 apps, before the scene is built. Four to a row,
        // that is five rows, the last with the single app 16.
        AppsInfo::AppsList.insert(AppsInfo::AppsList.begin(), 12, AppsInfoItem(AppsInfo::AppsList.front()));
        AppsInfo::AppsNum = 17;
    });
    game.wait(0.1s);
    const auto icons = game.all<VQButtonImageDown>();
    ASSERT_EQ(icons.size(), 12u) << "the three rows in sight";
    // Icon 3 ends the first row and icon 4 starts the second, 110 units lower, as y grows upward.
    EXPECT_EQ(Driver::middleOf(*icons[3]), (Vec2{470, 311}));
    EXPECT_EQ(Driver::middleOf(*icons[4]), (Vec2{128, 201}));

    // Starts on an icon, so it also shows that a drag is not taken for a tap. The wait lets the
    // grid come to rest before icon 16 is looked up.
    game.drag(Driver::middleOf(*icons[4]), {128, 600});
    game.wait(2s);
    EXPECT_FALSE(game.showsText("앱 마켓"));
    game.tap(icon(16));
    EXPECT_TRUE(game.showsText("com.example.bus"));
}

TEST_F(MainSceneTest, TheSkiesTakeTurnsAndTheCloudsKeepComing) {
    openLobby();
    game.wait(3s);
    EXPECT_TRUE(game.shows("main_moon.png"));
    EXPECT_FALSE(game.shows("main_cloud1.png"));
    game.wait(22.5s);
    EXPECT_FALSE(game.shows("main_moon.png"));
    for (const char* cloud : {"main_cloud1.png", "main_cloud2.png"}) {
        ASSERT_TRUE(game.shows(cloud));
        // Being drawn is not enough: a cloud that had drifted off would have its middle outside
        // the screen.
        EXPECT_TRUE(game.screen<MainScene>()->contains(Driver::middleOf(*game.sprite(cloud)))) << cloud;
    }
}

// However tall the screen, the dusk and the night sky each reach its top, going on there without a seam.
TEST_F(MainSceneTest, EachSkyReachesTheTopOfEveryShapeOfScreen) {
    constexpr auto kDusk = "main_top_bg1.png";
    constexpr auto kNight = "main_top_bg2.png";
    // Where the pictures that carry a sky on upward have no stars.
    constexpr float kPlainJoin = 4;
    for (const Size frame : {kFrames[0], kFrames[1], kFrames[2], Size{904, 2316}, Size{400, 1200}}) {
        openLobby({.frame = frame});
        for (const auto& [sky, other] : {std::pair{kDusk, kNight}, std::pair{kNight, kDusk}}) {
            SCOPED_TRACE(fmt::format("{}x{}, {}", frame.width, frame.height, sky));
            // Waits out the change of skies, so that the shot holds one sky alone.
            ASSERT_TRUE(game.waitUntil([&] { return !game.shows(other); }));
            ASSERT_TRUE(game.shows(sky));
            const Shot shot(game.director());
            const float height = game.director().view().visibleSize().height;
            const Rect picture = game.sprite(sky)->toScene().bounds({{}, game.sprite(sky)->size()});
            EXPECT_EQ(shot.blackBetween(picture.minY(), height), 0);
            // A picture that reaches the top has no edge to check.
            if (picture.maxY() >= height) continue;
            // The title may stand across it.
            const Sprite* title = game.sprite("main_title_img.png");
            const Rect spanned = title->toScene().bounds({{}, title->size()});
            int seams = 0;
            for (int x = 0; x < shot.image.width(); ++x) {
                const float unitsIn = x / shot.perUnit;
                if (spanned.minX() <= unitsIn && unitsIn <= spanned.maxX()) continue;
                // Compares the colours 4 units above and below the picture's top edge and counts
                // the columns where they differ.
                seams += !isNear(shot.image.pixel(x, shot.rowAt(picture.maxY() + kPlainJoin)),
                                 shot.image.pixel(x, shot.rowAt(picture.maxY() - kPlainJoin)));
            }
            EXPECT_EQ(seams, 0) << "the same colour either side of the sky's top edge";
        }
    }
}

TEST_F(MainSceneTest, TheRulesStayClearOfTheButtonsOnEveryShapeOfScreen) {
    for (const Size frame : {Size{480, 800}, {600, 1024}, {720, 1280}, {480, 1045}, {1080, 2400}}) {
        openProfile({.frame = frame});
        const auto boxOf = [](const Node* node) { return node->toScene().bounds({{}, node->size()}); };
        // The rules may be a text or a picture; a lookup that finds nothing gives null and is
        // passed over before its box is taken.
        for (const Node* rules :
             std::initializer_list<Node*>{game.label("<게임방법>"), game.sprite("profile_howto_img.png")}) {
            for (const char* button : {"images/main/main_speed_bg.png", "store_btn_n.png", kNext}) {
                EXPECT_FALSE(rules && boxOf(rules).intersects(boxOf(game.sprite(button))))
                    << button << frame.height;
            }
        }
    }
}

TEST_F(MainSceneTest, ALongGridBuildsOnlyTheRowsInSightAndEvenThoseWaitWhileTheButtonsRest) {
    constexpr int kApps = 40;
    const auto hearsTheLastApp = [&] { return icon(kApps - 1) != nullptr; };
    ScratchFolder folder;
    writeLongCatalog(folder / "catalog.json", kApps, 0,
                     [](const std::string&) { return MORVANE_FIXTURES "/catalog/icon_key.png"; });
    openLobby({.catalog = folder / "catalog.json"}, [] {
        StartInfo::NoticeText.clear();
        StartInfo::IsShow = false;
    });
    game.wait(0.1s);
    ASSERT_TRUE(icon(11));
    EXPECT_LE(game.nodesInScene<VQButtonImageDown>(), 12);

    // Flicked, and held still by the host's spinner while it coasts.
    game.drag({240, 120}, {240, 340}, 0s);
    NativeJniInAppShowProgress();
    game.wait(2s);
    // The icon with the highest index. Above 11 it belongs to a row beyond the first three, built
    // since the flick.
    const VQButtonImageDown* later = std::ranges::max(game.all<VQButtonImageDown>(), {}, &Node::tag);
    ASSERT_GT(later->tag(), 11);
    game.tap(later);
    EXPECT_FALSE(game.showsText("com.example.app"));
    NativeJniInAppHideProgress();

    int mostIcons = 0;
    game.afterFrame = [&] { mostIcons = std::max(mostIcons, game.nodesInScene<VQButtonImageDown>()); };
    ASSERT_TRUE(game.flickUntil({240, 120}, {240, 340}, hearsTheLastApp, 200));
    game.afterFrame = nullptr;
    // Four rows of four: the height of three rows can touch a fourth while scrolling.
    EXPECT_LE(mostIcons, 16);
    game.tap(icon(kApps - 1));
    EXPECT_TRUE(game.showsText(fmt::format("com.example.app{}", kApps - 1)));
}

TEST_F(MainSceneTest, LongNamesInTheGridKeepClearOfEachOther) {
    const std::vector<std::string> names{"가나다라마바사아자차", "무인도 낚시 #9997", "하늘다람쥐 숲속모험기",
                                         "탈옥왕 김씨의 대모험"};
    std::string apps;
    for (const auto& name : names) {
        apps += fmt::format(R"({}{{"AppName": "{}", "AppIconUrl": "{}"}})", apps.empty() ? "" : ",", name,
                            MORVANE_FIXTURES "/catalog/icon_key.png");
    }
    ScratchFolder folder;
    std::ofstream(folder / "catalog.json") << R"({"apps": [)" << apps << "]}";
    openLobby({.catalog = folder / "catalog.json"}, [] {
        StartInfo::NoticeText.clear();
        StartInfo::IsShow = false;
    });
    const auto boxOf = [&](const std::string& name) {
        const Node* label = game.label(name);
        return label->toScene().bounds({{}, label->size()});
    };
    // Four names fill one row, so each is compared with its right-hand neighbour: 0 with 1, 1 with
    // 2, 2 with 3.
    for (std::size_t left = 0; left + 1 < names.size(); ++left)
        EXPECT_FALSE(boxOf(names[left]).intersects(boxOf(names[left + 1]))) << names[left];
}

// On a small phone and a tall one, whatever their length.
TEST_F(MainSceneTest, EveryNameInTheGridCanBeReadAndStaysUnderItsIcon) {
    // A name's room, centred under its icon, keeps it clear of the next column's.
    constexpr float kNameRoom = 106;
    const std::vector<std::string> names = namesOfManyLengths();
    for (const Size frame : {kFrames[0], kFrames[2]}) {
        SCOPED_TRACE(frame.height);
        ScratchFolder folder;
        writeLongCatalog(folder / "catalog.json", static_cast<int>(names.size()), 0,
                         [](const std::string&) { return MORVANE_FIXTURES "/catalog/icon_key.png"; },
                         {.app = [&](int app) { return names.at(app); }});
        openLobby({.frame = frame, .catalog = folder / "catalog.json"}, [] {
            StartInfo::NoticeText.clear();
            StartInfo::IsShow = false;
        });

        std::set<int> checked;
        // Only rows near the view have icons, so names are checked as they scroll in, each once.
        game.afterFrame = [&] {
            for (const VQButtonImageDown* shown : game.all<VQButtonImageDown>()) {
                if (checked.contains(shown->tag())) continue;
                const float column = Driver::middleOf(*shown).x;
                for (const auto& sibling : shown->parent()->children()) {
                    const auto* name = dynamic_cast<const Label*>(sibling.get());
                    // The icon's siblings include other columns' names; its own has its middle
                    // within half a unit of the icon's.
                    if (!name || std::abs(Driver::middleOf(*name).x - column) > 0.5f) continue;
                    // For an icon at x = 128 the room runs from 75 to 181.
                    expectFitted(*name, names.at(shown->tag()), column - kNameRoom / 2,
                                 column + kNameRoom / 2, 14);
                    // Marked only after its name was found, so an icon without one leaves the
                    // count short at the end.
                    checked.insert(shown->tag());
                }
            }
        };
        const AppGrid& grid = *game.all<AppGrid>().at(0);
        const Rect box = grid.toScene().bounds({{}, grid.size()});
        game.flickUntil(
            {240, box.minY() + 20}, {240, box.maxY() - 20}, [&] { return checked.size() == names.size(); },
            50);
        // The callback refers to checked, which ends with this round of the loop.
        game.afterFrame = nullptr;
        EXPECT_EQ(checked.size(), names.size());
    }
}

}  // namespace
