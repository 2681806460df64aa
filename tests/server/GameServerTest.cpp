#include "server/GameServer.h"

#include <gmock/gmock.h>
#include <httplib.h>
#include <json/reader.h>

#include <fstream>
#include <optional>
#include <sstream>

#include "server/Database.h"
#include "tests/support/ScratchFolder.h"

namespace server {
namespace {
using std::to_string;
using testing::HasSubstr;

std::string field(const std::string& key, const std::string& value) {
    return "&" + key + "=" + VQBase64().Base64Encode(value);
}

std::string contentsOf(const std::filesystem::path& file) {
    return (std::ostringstream() << std::ifstream(file).rdbuf()).str();
}

class GameServerTest : public testing::Test {
protected:
    httplib::Client client() { return httplib::Client(running->url().substr(0, running->url().size() - 1)); }

    Json::Value post(const std::string& path, const std::string& body) {
        Json::Value reply;
        const auto response = client().Post(path, body, "application/x-www-form-urlencoded; charset=utf-8");
        EXPECT_TRUE(response && Json::Reader().parse(response->body, reply)) << path;
        return reply;
    }

    Json::Value ask(const std::string& file, const std::string& member, const std::string& fields = "") {
        return post("/Game/Morvane/" + file + ".jsp", field("MemberID", member).substr(1) + fields);
    }

    void finish(const std::string& member, int time, const std::string& type = "0") {
        const auto fields = field("Coin", "0") + field("Type", type) + field("ClearTime", to_string(time));
        EXPECT_EQ(ask("MorvaneUpdateCoin", member, fields)["result"], 1);
    }

    Json::Value ranking(const std::string& member, int page = 1) {
        return ask("MorvaneRanking", member, "&Page=" + to_string(page) + "&Type=Type");
    }

    std::string startError() {
        try {
            running.emplace(options);
            return "it started";
        } catch (const std::runtime_error& error) {
            return error.what();
        }
    }

    ScratchFolder folder;
    Options options{.database = folder / "server.db"};
    std::optional<GameServer> running{options};
};

TEST_F(GameServerTest, InventsNothingWithoutACatalog) {
    const Json::Value none(Json::arrayValue);
    EXPECT_EQ(post("/Apps/AppsNum.jsp", "")["AppsNum"], 0);
    EXPECT_EQ(post("/AppsADS/AppsADS.jsp", field("PackageName", "a.b"))["List"], none);
    EXPECT_EQ(ranking("me")["ListArray"], none);
    EXPECT_EQ(ranking("me")["Ranking"], -1);
    EXPECT_EQ(client().Post("/Nothing.jsp", "x", "text/plain")->status, 404);
    EXPECT_EQ(client().Get("/pictures/../server.db")->status, 404);
}

TEST_F(GameServerTest, BadFieldsAreRefusedAndChangeNothing) {
    ask("UpdateCoin", "me", field("Coin", "500"));
    const auto before = ask("MorvaneMemberInfo", "me");
    const std::pair<std::string, std::string> requests[] = {
        {"UpdateCoin", ""},
        {"UpdateCoin", "&Coin=5"},
        {"UpdateCoin", field("Coin", "5") + field("Coin", "5")},
        {"UpdateCoin", field("Coin", "-1")},
        {"UpdateCoin", field("Coin", "5x")},
        {"UpdateCoin", field("Coin", "2147483148")},
        {"MorvaneUpdateCoin", field("Coin", "5") + field("Type", "2") + field("ClearTime", "9")},
        {"MorvaneUpdateCoin", field("Coin", "5") + field("Type", "0") + field("ClearTime", "2147483648")},
        {"MorvaneUpdateCoinInApp", field("ProductId", "coin_pack_5")},
        {"MorvaneBuy", field("Type", "0") + "&Type2=1"},
        {"MorvaneBuy", field("Type", "13") + "&Type2=1"},
        {"MorvaneBuy", field("Type", "1")},
        {"MorvaneUpdateCurChar", field("CurChar", "3")},
        {"MorvaneUpdateCurChar", field("CurChar", "32")},
        {"MorvaneRanking", "&Page=0&Type=Type"},
        {"MorvaneRanking", "&Page=11&Type=Type"},
        {"MorvaneNickName", "&Type=1&NickName="},
        {"MorvaneNickName", "&Type=1&NickName=가나다라마바사아자"},
        {"MorvaneNickName", "&Type=1&NickName=\xEA\xB0"},
        {"MorvaneNickName", "&Type=1&NickName=\xC0\xAF"},
        {"MorvaneNickName", "&Type=1&NickName=\xED\xA0\x80"},
    };
    for (const auto& [file, fields] : requests)
        EXPECT_EQ(ask(file, "me", fields)["result"], -400) << file << fields;
    EXPECT_EQ(ask("MorvaneMemberInfo", "")["result"], -400);
    EXPECT_EQ(ask("MorvaneMemberInfo", "me"), before);
}

TEST_F(GameServerTest, NickNamesAreKeptToTheLetter) {
    for (const std::string name : {"가나다라마바사아", "a+b=%41", "');--"}) {
        for (int repeat = 0; repeat < 2; ++repeat) {
            EXPECT_EQ(ask("MorvaneNickName", name, "&NickName=" + name + "&Type=1")["result"], 1);
        }
        EXPECT_EQ(ask("MorvaneMemberInfo", name)["NickName"], name);
    }
}

TEST_F(GameServerTest, TheBestTimeCountsAndTiesGoToWhoeverWasFirst) {
    finish("late", 900);
    finish("early", 500);
    finish("late", 500);
    finish("early", 500);
    finish("early", 700);
    finish("late", 100, "1");
    EXPECT_EQ(ranking("early")["Ranking"], 1);
    EXPECT_EQ(ranking("late")["Ranking"], 2);
    EXPECT_EQ(ranking("late")["ClearTime"], 500);
}

TEST_F(GameServerTest, TheRankingHasTenPagesOfFifty) {
    for (int time = 501; time > 0; --time) finish(to_string(time), time);
    const auto last = ranking("500", 10);
    EXPECT_EQ(last["ListArray"].size(), 50u);
    EXPECT_EQ(last["ListArray"][0]["Ranking"], 451);
    EXPECT_EQ(last["ListArray"][49]["ClearTime"], 500);
    EXPECT_EQ(last["Total"], 500);
    EXPECT_EQ(last["Ranking"], 500);
    EXPECT_EQ(ranking("501")["Ranking"], -1);
}

TEST_F(GameServerTest, ConcurrentChargesNeverOverdraw) {
    ask("UpdateCoin", "me", field("Coin", "310"));
    std::atomic<int> granted = 0;
    std::vector<std::jthread> clients(24);
    for (auto& thread : clients)
        thread = std::jthread([&] { granted += ask("UpdateCoinContinue", "me")["result"] == 1; });
    clients.clear();
    EXPECT_EQ(granted, 10);
    EXPECT_EQ(ask("MorvaneMemberInfo", "me")["Coin"], 10);
}

TEST_F(GameServerTest, PacksAreCreditedAndOutliveARestart) {
    for (int pack = 0; pack < 5; ++pack)
        ask("MorvaneUpdateCoinInApp", "me", field("ProductId", "coin_pack_" + to_string(pack)));
    running.emplace(options);
    EXPECT_EQ(ask("MorvaneMemberInfo", "me")["Coin"], 100 + 330 + 600 + 1300 + 3000);
}

TEST_F(GameServerTest, ADamagedOrForeignDatabaseIsRefusedAndLeftAlone) {
    ask("UpdateCoin", "me", field("Coin", "5"));
    running.reset();
    const auto good = contentsOf(options.database);
    Database(folder / "other.db").run("CREATE TABLE recipes (name)");
    for (const auto& bytes :
         {std::string("x"), std::string(5000, 'x'), good.substr(0, good.size() / 2),
          std::string(good).replace(4096, 64, 64, '\xFF'), contentsOf(folder / "other.db")}) {
        std::ofstream(options.database) << bytes;
        EXPECT_THAT(startError(), HasSubstr("cannot use the database " + options.database.string()));
        EXPECT_TRUE(contentsOf(options.database) == bytes);
    }
}

TEST_F(GameServerTest, ABadCatalogSaysWhatIsWrong) {
    options.catalog = folder / "catalog.json";
    EXPECT_THAT(startError(), HasSubstr("missing"));
    const std::pair<const char*, const char*> catalogs[] = {
        {"{", "Line 1"},
        {R"({"app": []})", "app is not a section"},
        {R"({"apps": {}})", "apps must be a list"},
        {R"({"settings": {"VQOfferwallPrice": -5}})", "VQOfferwallPrice must be a whole number"},
        {R"({"start": {"NoticeText": 5}})", "NoticeText must be text"},
        {R"({"ads": [{"ImageUrl": "gone.png"}]})", "gone.png is missing"},
        {R"({"offers": [{"MemberTable": "a"}, {"MemberTable": "a"}]})", "MemberTable of its own"},
    };
    for (const auto& [json, complaint] : catalogs) {
        std::ofstream(options.catalog) << json;
        EXPECT_THAT(startError(), HasSubstr(complaint));
    }
}

TEST_F(GameServerTest, APortInUseIsRefused) {
    options.port = std::stoi(running->url().substr(running->url().rfind(':') + 1));
    EXPECT_THROW(GameServer{options}, std::runtime_error);
}

}  // namespace
}  // namespace server
