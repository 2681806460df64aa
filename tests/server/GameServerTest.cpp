/*
 * Runs the game server inside the test process and checks its answers over real connections on the
 * loopback address. The fixture holds a scratch folder, the options and a running server that a
 * test may stop, restart or expect to fail; its helpers build form bodies, post them and read the
 * JSON that comes back. Where a request must be malformed, huge or slow, a raw socket sends it
 * instead. Library and system functions defined here fail when a flag is set and otherwise pass
 * the call on. The last test starts the server as a separate program, kills it at random moments
 * and then compares its database with what the clients were told.
 */
#include "server/GameServer.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <json/reader.h>

#include <netinet/in.h>
#include <poll.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/socket.h>

#include <climits>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>

#include "server/Accounts.h"
#include "server/Database.h"
#include "tests/support/PassedOn.h"
#include "tests/support/Resident.h"
#include "tests/support/ScratchFolder.h"

namespace {
// Atomic because a test sets them on its own thread while the server's threads may be calling the
// functions below. A test that sets one clears it again, since the flags are shared by the whole
// program.
std::atomic<bool> rollbacksFail = false, listeningFails = false, waitingFails = false;
}  // namespace

// Stand in front of the library's and the system's, to make them fail when a test asks.

extern "C" int sqlite3_exec(sqlite3* connection, const char* sql, int (*callback)(void*, int, char**, char**),
                            void* argument, char** error) {
    // Looked up at the first call and kept; calling sqlite3_exec by name here would come straight
    // back to this function.
    static auto* const next = passedOn<decltype(sqlite3_exec)>("sqlite3_exec");
    // The text has to match exactly, so BEGIN, COMMIT and the rest still reach the library while
    // rollbacks fail. The string_view makes this a comparison of characters and not of pointers.
    return rollbacksFail && std::string_view(sql) == "ROLLBACK"
               ? SQLITE_IOERR
               : next(connection, sql, callback, argument, error);
}

extern "C" int sqlite3_busy_timeout(sqlite3* connection, int milliseconds) {
    static auto* const next = passedOn<decltype(sqlite3_busy_timeout)>("sqlite3_busy_timeout");
    // When it fails, the library is not called at all, so the connection keeps the timeout it had.
    return waitingFails ? SQLITE_MISUSE : next(connection, milliseconds);
}

extern "C" int listen(int socket, int backlog) noexcept {
    static auto* const next = passedOn<decltype(listen)>("listen");
    if (!listeningFails) return next(socket, backlog);
    // A caller learns the reason from errno, and WhatCannotBeSetUpStopsTheStart expects its text,
    // "Address already in use", in the complaint.
    errno = EADDRINUSE;
    return -1;
}

namespace server {
namespace {
using namespace std::chrono_literals;
using std::to_string;
using testing::HasSubstr;
using testing::StartsWith;

constexpr size_t kMiB = 1 << 20;

// The leading & lets fields be strung together; a caller that needs one first in the body cuts it
// off with substr(1). The encoded value goes in as it is, with no percent-encoding.
std::string field(const std::string& key, const std::string& value) {
    return "&" + key + "=" + VQBase64().Base64Encode(value);
}

std::string contentsOf(const std::filesystem::path& file) {
    // Inserting into a temporary stream gives back the ostringstream itself, which is why str()
    // can follow. A file that cannot be opened reads as an empty string.
    return (std::ostringstream() << std::ifstream(file).rdbuf()).str();
}

/// A client on a socket of its own, free to send what it likes. It gives up after 20 s of silence.
class RawClient {
public:
    explicit RawClient(int port) : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
        const timeval patience{.tv_sec = 20};
        setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        setsockopt(socket_, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
        // The port and the address must be in network byte order, hence htons and htonl.
        const sockaddr_in address{
            .sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        if (connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
            throw std::runtime_error("cannot connect");
    }
    // The destructor closes the socket, so a copy would close it a second time. This rules out
    // moving as well, which is why SlowClientsHoldNoOneElseUp keeps its clients behind unique_ptr.
    RawClient(const RawClient&) = delete;
    ~RawClient() { close(socket_); }

    /// False once the server has closed the line.
    bool send(std::string_view bytes) {
        // The system may take only part of the bytes, so what it took is dropped from the front
        // and the rest is offered again.
        for (ssize_t sent = 0; !bytes.empty(); bytes.remove_prefix(sent)) {
            // Without MSG_NOSIGNAL, sending on a line that the server has closed would raise
            // SIGPIPE and end the whole test program.
            sent = ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent <= 0) return false;
        }
        return true;
    }

    /// Everything that the server sends until it closes the line.
    std::string reply() {
        std::string bytes;
        char buffer[4096];
        // Ends at 0, an orderly close, and at -1, a reset or 20 s of silence. Whatever arrived
        // before that is still returned.
        for (ssize_t count; (count = recv(socket_, buffer, sizeof buffer, 0)) > 0;)
            bytes.append(buffer, count);
        return bytes;
    }

    /// Whether the server has closed the line, or does within the time.
    bool isClosed(std::chrono::milliseconds wait = 0ms) {
        pollfd state{.fd = socket_, .events = POLLIN};
        char byte;
        // A closed line counts as readable, so poll alone cannot tell it from one with data: recv
        // then gives 0 for a close, -1 for a reset and 1 for a waiting byte. MSG_PEEK leaves that
        // byte for reply(). When the time runs out poll gives 0, and the line counts as open.
        return poll(&state, 1, wait.count()) == 1 && recv(socket_, &byte, 1, MSG_PEEK) <= 0;
    }

private:
    int socket_;
};

class GameServerTest : public testing::Test {
protected:
    // The URL ends in a slash that httplib does not want after the port. Each call makes a client
    // of its own, so threads can post at the same time without sharing one.
    httplib::Client client() { return httplib::Client(running->url().substr(0, running->url().size() - 1)); }

    int port() const { return std::stoi(running->url().substr(running->url().rfind(':') + 1)); }

    /// The status line of the server's reply to the bytes.
    std::string statusOf(const std::string& request) {
        RawClient line(port());
        // The result is ignored because the server may answer and close before it has taken the
        // whole request, and the answer is what counts.
        line.send(request);
        const std::string reply = line.reply();
        return reply.substr(0, reply.find("\r\n"));
    }

    Json::Value post(const std::string& path, const std::string& body) {
        Json::Value reply;
        const auto response = client().Post(path, body, "application/x-www-form-urlencoded; charset=utf-8");
        // Without a response the body is not touched, and the caller gets a null value, whose
        // members read as null too. A failure is thus noted here and again in the caller's
        // comparison, without a crash.
        EXPECT_TRUE(response && Json::Reader().parse(response->body, reply)) << path;
        return reply;
    }

    Json::Value ask(const std::string& file, const std::string& member, const std::string& fields = "") {
        // The member comes first in the body, so its & is cut off; the fields after it keep
        // theirs.
        return post("/Game/Morvane/" + file + ".jsp", field("MemberID", member).substr(1) + fields);
    }

    void finish(const std::string& member, int time, const std::string& type = "0") {
        // No coins are credited, so that only the time can change anything.
        const auto fields = field("Coin", "0") + field("Type", type) + field("ClearTime", to_string(time));
        EXPECT_EQ(ask("MorvaneUpdateCoin", member, fields)["result"], 1);
    }

    Json::Value ranking(const std::string& member, int page = 1) {
        // The page and the type travel as plain text, unlike the values that go through field().
        return ask("MorvaneRanking", member, "&Page=" + to_string(page) + "&Type=Type");
    }

    std::string startError() {
        try {
            // emplace destroys the old server before it makes the new one, so the two never hold
            // the database or the port together. If the constructor throws, `running` is left
            // empty and must not be used until a later start succeeds.
            running.emplace(options);
            return "it started";
        } catch (const std::runtime_error& error) {
            return error.what();
        }
    }

    // The order matters: the options need the folder and the server needs the options. Destruction
    // runs backwards, so the server stops before its folder goes.
    ScratchFolder folder;
    Options options{.database = folder / "server.db"};
    std::optional<GameServer> running{options};
};

TEST_F(GameServerTest, InventsNothingWithoutACatalog) {
    const Json::Value none(Json::arrayValue);
    EXPECT_EQ(post("/Apps/AppsNum.jsp", "")["AppsNum"], 0);
    EXPECT_EQ(post("/AppsADS/AppsADS.jsp", field("PackageName", "a.b"))["List"], none);
    EXPECT_EQ(ranking("me")["ListArray"], none);
    // A player without a counted time has the rank -1, and not 0 or a missing member.
    EXPECT_EQ(ranking("me")["Ranking"], -1);
    EXPECT_EQ(client().Post("/Nothing.jsp", "x", "text/plain")->status, 404);
    EXPECT_EQ(client().Get("/pictures/../server.db")->status, 404);
}

TEST_F(GameServerTest, BadFieldsAreRefusedAndChangeNothing) {
    // The 500 coins make one of the sums below overflow, and give the final comparison something
    // to lose.
    ask("UpdateCoin", "me", field("Coin", "500"));
    const auto before = ask("MorvaneMemberInfo", "me");
    // Several of these sit right at an edge. 2147483148 coins on top of the 500 make 2147483648,
    // one more than a signed 32-bit number holds, and the clear time is that same number. Pages
    // run from 1 to 10. The long nickname has nine syllables, where NickNamesAreKeptToTheLetter
    // has eight accepted. The last three names are not valid UTF-8: a character cut short, a slash
    // in an overlong form and half of a surrogate pair.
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
    // The whole reply is compared, so a request that was refused after changing some other value
    // would show as well.
    EXPECT_EQ(ask("MorvaneMemberInfo", "me"), before);
}

TEST_F(GameServerTest, NickNamesAreKeptToTheLetter) {
    // The names are sent unescaped. Ordinary form decoding would turn the + into a space and %41
    // into A, and the last name would end a quoted string if it were pasted into an SQL statement.
    for (const std::string name : {"가나다라마바사아", "a+b=%41", "');--"}) {
        // Setting the same name again must succeed too, and not be refused because it is taken, by
        // its own owner.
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
    // Repeating the best time must not renew its place in the queue, or early would now stand
    // behind late, who reached 500 after it.
    finish("early", 500);
    finish("early", 700);
    // A time of another type stays out of this ranking; if it counted, late would lead with 100.
    finish("late", 100, "1");
    EXPECT_EQ(ranking("early")["Ranking"], 1);
    EXPECT_EQ(ranking("late")["Ranking"], 2);
    EXPECT_EQ(ranking("late")["ClearTime"], 500);
}

TEST_F(GameServerTest, TheRankingHasTenPagesOfFifty) {
    // The slowest finishes first, so the order of arrival is the reverse of the ranking and cannot
    // pass for it. Each player is named after their time, which makes player 500 the 500th and
    // leaves player 501 one place outside.
    for (int time = 501; time > 0; --time) finish(to_string(time), time);
    const auto last = ranking("500", 10);
    EXPECT_EQ(last["ListArray"].size(), 50u);
    // Nine full pages hold ranks 1 to 450, so the tenth starts at 451 and its entry 49 is rank
    // 500.
    EXPECT_EQ(last["ListArray"][0]["Ranking"], 451);
    EXPECT_EQ(last["ListArray"][49]["ClearTime"], 500);
    EXPECT_EQ(last["Total"], 500);
    EXPECT_EQ(last["Ranking"], 500);
    EXPECT_EQ(ranking("501")["Ranking"], -1);
}

TEST_F(GameServerTest, ConcurrentChargesNeverOverdraw) {
    // A charge takes 30 coins, so 310 pay for ten of the 24 and leave 10. Two charges working from
    // the same balance would show as an eleventh grant or as a wrong remainder.
    ask("UpdateCoin", "me", field("Coin", "310"));
    std::atomic<int> granted = 0;
    std::vector<std::jthread> clients(24);
    for (auto& thread : clients)
        thread = std::jthread([&] { granted += ask("UpdateCoinContinue", "me")["result"] == 1; });
    // Destroying the threads joins them, so the count is final when it is read.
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
    // The server lets go of the file before it is copied and overwritten.
    running.reset();
    // The bytes of a sound database, from which two of the damaged ones are made: its first half,
    // and a copy with 64 bytes overwritten from offset 4096 on.
    const auto good = contentsOf(options.database);
    Database(folder / "other.db").run("CREATE TABLE recipes (name)");
    for (const auto& bytes :
         {std::string("x"), std::string(5000, 'x'), good.substr(0, good.size() / 2),
          std::string(good).replace(4096, 64, 64, '\xFF'), contentsOf(folder / "other.db")}) {
        // The temporary stream closes at the end of the statement, so all the bytes are in the
        // file before the server opens it.
        std::ofstream(options.database) << bytes;
        EXPECT_THAT(startError(), HasSubstr("cannot use the database " + options.database.string()));
        // Compared inside EXPECT_TRUE, since EXPECT_EQ would print both files in full when they
        // differ.
        EXPECT_TRUE(contentsOf(options.database) == bytes);
    }
}

TEST_F(GameServerTest, ABadCatalogSaysWhatIsWrong) {
    options.catalog = folder / "catalog.json";
    // The catalog has been named but not written yet, so this is the case of a file that does not
    // exist.
    EXPECT_THAT(startError(), HasSubstr("missing"));
    const std::pair<const char*, const char*> catalogs[] = {
        {"{", "Line 1"},
        {R"({"app": []})", "app is not a section"},
        {R"({"apps": {}})", "apps must be a list"},
        {R"({"settings": {"VQOfferwallPrice": -5}})", "VQOfferwallPrice must be a whole number"},
        {R"({"start": {"NoticeText": 5}})", "NoticeText must be text"},
        {R"({"ads": [{"ImageUrl": "gone.png"}]})", "gone.png is missing"},
        {R"({"ads": [{"ImageUrl": "ad.gif"}]})", "ad.gif must be a .png, .jpg or .webp file"},
        {R"({"offers": [{"MemberTable": "a"}, {"MemberTable": "a"}]})", "MemberTable of its own"},
    };
    for (const auto& [json, complaint] : catalogs) {
        std::ofstream(options.catalog) << json;
        EXPECT_THAT(startError(), HasSubstr(complaint));
    }
}

TEST_F(GameServerTest, ACatalogsPicturesAreServedAsWhatTheyAre) {
    options.catalog = folder / "catalog.json";
    for (const auto& [name, type] :
         {std::pair{"ad.png", "image/png"}, {"ad.jpeg", "image/jpeg"}, {"ad.webp", "image/webp"}}) {
        std::ofstream(folder / name) << "the bytes of " << name;
        std::ofstream(options.catalog) << R"({"ads": [{"ImageUrl": ")" << name << R"("}]})";
        // Must stop the test on failure: `running` would be empty, and the lines below use it.
        ASSERT_EQ(startError(), "it started");
        const auto url = post("/AppsADS/AppsADS.jsp", field("PackageName", "a.b"))["List"][0]["ImageUrl"];
        // Cuts the server's address off the picture's but keeps its final slash, which starts the
        // path: with an address of 20 characters, the path is what follows the first 19.
        const auto picture = client().Get(url.asString().substr(running->url().size() - 1));
        ASSERT_TRUE(picture) << name;
        EXPECT_EQ(picture->get_header_value("Content-Type"), type);
        EXPECT_EQ(picture->body, std::string("the bytes of ") + name);
    }
}

TEST_F(GameServerTest, APortInUseIsRefused) {
    // The fixture's server is still running and holds this port.
    options.port = port();
    EXPECT_THROW(GameServer{options}, std::runtime_error);
}

TEST_F(GameServerTest, WhatCannotBeSetUpStopsTheStart) {
    // Stopped first, so that the failures below come from the flags and not from a second server
    // on the same database.
    running.reset();
    const std::pair<std::atomic<bool>*, std::string> failures[] = {
        {&listeningFails, "cannot listen on 127.0.0.1, port 0: listen: Address already in use"},
        {&waitingFails, "cannot use the database " + options.database.string()},
    };
    for (const auto& [failing, complaint] : failures) {
        *failing = true;
        EXPECT_THAT(startError(), HasSubstr(complaint));
        *failing = false;
    }
    // With the flags cleared the same options work, so the failed starts left nothing behind that
    // blocks the next one.
    EXPECT_EQ(startError(), "it started");
}

TEST_F(GameServerTest, ARollbackThatFailsCostsOnlyItsOwnRequest) {
    rollbacksFail = true;
    // The member has no coins, so the charge cannot go through and its transaction has to be
    // undone, which is where the failing rollback comes in.
    EXPECT_EQ(ask("UpdateCoinContinue", "me")["result"], -100);
    rollbacksFail = false;
    // This would fail if the earlier transaction were still open on the connection that serves it.
    EXPECT_EQ(ask("UpdateCoin", "me", field("Coin", "5"))["result"], 1);
    EXPECT_EQ(ask("MorvaneMemberInfo", "me")["Coin"], 5);
}

TEST_F(GameServerTest, ANumberTheGameCannotHoldIsAnErrorAndNotAnotherNumber) {
    ask("UpdateCoin", "me", field("Coin", "5"));
    // 4294967296 is 2 to the 32nd, so the sum cut to 32 bits would be 5 again, a believable but
    // wrong balance. The number is written straight into the database because the server refuses
    // to add up to one this large.
    Database(options.database).run("UPDATE members SET coins = coins + 4294967296");
    const auto response =
        client().Post("/Game/Morvane/MorvaneMemberInfo.jsp", field("MemberID", "me").substr(1),
                      "application/x-www-form-urlencoded; charset=utf-8");
    EXPECT_EQ(response->status, 500);
}

TEST_F(GameServerTest, AHeadPastItsLimitsIsTurnedDown) {
    // The length leaves out the line break. "GET / HTTP/1.1" takes 14 characters, so a line of
    // 8192 is filled with 8178 letters.
    const auto requestLine = [](size_t length) {
        return "GET /" + std::string(length - std::string_view("GET / HTTP/1.1").size(), 'a') +
               " HTTP/1.1\r\n";
    };
    // Each header section here ends in the blank line that counts with it.
    const auto headers = [](size_t length) {
        // The host line takes 9 bytes and the rest around the filling 12, so a section of 16384
        // has 16363 letters of filling.
        const std::string host = "Host: x\r\n";
        return host + "X-Fill: " +
               std::string(length - host.size() - std::string_view("X-Fill: \r\n\r\n").size(), 'f') +
               "\r\n\r\n";
    };
    const auto fields = [](int count) {
        std::string section;
        for (int field = 0; field < count; ++field) section += "X-" + to_string(field) + ": y\r\n";
        return section + "\r\n";
    };
    // The cases come in pairs, one exactly at a limit and one just past it. At the limit the
    // answer is 404, because the head was accepted and no such page exists.
    const std::pair<std::string, const char*> requests[] = {
        {requestLine(8 << 10) + "\r\n", "HTTP/1.1 404 Not Found"},
        {requestLine((8 << 10) + 1) + "\r\n", "HTTP/1.1 414 URI Too Long"},
        {"GET / HTTP/1.1\r\n" + headers(16 << 10), "HTTP/1.1 404 Not Found"},
        {"GET / HTTP/1.1\r\n" + headers((16 << 10) + 1), "HTTP/1.1 431 Request Header Fields Too Large"},
        {"GET / HTTP/1.1\r\n" + fields(100), "HTTP/1.1 404 Not Found"},
        {"GET / HTTP/1.1\r\n" + fields(101), "HTTP/1.1 431 Request Header Fields Too Large"},
    };
    for (const auto& [request, status] : requests) EXPECT_EQ(statusOf(request), status) << request.size();
}

// Those answered from the head alone are sent without their bodies, which the server does not read.
TEST_F(GameServerTest, ABodyPastTheCapIsRefusedHoweverItComes) {
    const std::string post = "POST /Apps/AppsNum.jsp HTTP/1.1\r\n";
    // A single chunk with its size in hexadecimal, 10000 for 65536 bytes, then the chunk of size 0
    // that ends the body.
    const auto chunked = [&](size_t size) {
        return post + "Transfer-Encoding: chunked\r\n\r\n" + fmt::format("{:x}\r\n", size) +
               std::string(size, 'x') + "\r\n0\r\n\r\n";
    };
    // The cap is 65536 bytes. One byte more is refused with 413 when the length is announced, but
    // with 400 when it only comes to light while the chunks are read. A body with no length at all
    // is refused, and a multipart one is answered without being read.
    const std::pair<std::string, const char*> requests[] = {
        {post + "Content-Length: 65537\r\n\r\n", "HTTP/1.1 413"},
        {chunked((64 << 10) + 1), "HTTP/1.1 400"},
        {chunked(64 << 10), "HTTP/1.1 200"},
        {post + "\r\n", "HTTP/1.1 400"},
        {post + "Content-Type: multipart/form-data; boundary=B\r\nContent-Length: 99999\r\n\r\n",
         "HTTP/1.1 200"},
    };
    for (const auto& [request, status] : requests)
        EXPECT_THAT(statusOf(request), StartsWith(status)) << request;
}

TEST_F(GameServerTest, AHeadThatNeverEndsIsCutOffWithoutTakingMemory) {
    constexpr size_t kFlood = 32 * kMiB;
    std::string headerLines;
    while (headerLines.size() < 64 << 10) headerLines += "X-a: b\r\n";
    const std::tuple<const char*, std::string, const char*> floods[] = {
        {"GET /", std::string(64 << 10, 'a'), "HTTP/1.1 414 URI Too Long"},
        {"GET / HTTP/1.1\r\n", headerLines, "HTTP/1.1 431 Request Header Fields Too Large"},
    };
    for (const auto& [start, more, status] : floods) {
        // The server runs in this process, so a flood that it stored would raise the process's own
        // peak of resident memory, VmHWM, above the size taken here. The peak has to be reset
        // first, or an earlier test's could be counted.
        forgetResidentPeak();
        const long before = residentKib("VmRSS");
        RawClient line(port());
        size_t sent = 0;
        // The last piece is counted even if it was refused, so `sent` stays below the 32 MiB only
        // when the server closed the line early.
        for (bool open = line.send(start); open && sent < kFlood; sent += more.size()) open = line.send(more);
        EXPECT_LT(sent, kFlood) << start;
        // The limit is 4 MiB, as these figures are in KiB: far less than the flood, with room for
        // the test's own buffers.
        EXPECT_LT(residentKib("VmHWM") - before, 4 << 10) << start;
        // The reply may be lost to the reset of a line that was still sending.
        const std::string reply = line.reply();
        EXPECT_THAT(reply, testing::AnyOf("", StartsWith(status)));
        EXPECT_EQ(ask("MorvaneMemberInfo", "me")["result"], 1);
    }
}

// Each slow client sends a byte of its head each tenth of a second, which the server reads as it comes.
TEST_F(GameServerTest, SlowClientsHoldNoOneElseUp) {
    std::vector<std::unique_ptr<RawClient>> slowClients;
    for (int count = 0; count < 64; ++count) slowClients.push_back(std::make_unique<RawClient>(port()));
    const std::string head = "POST /Apps/AppsNum.jsp HTTP/1.1\r\nHost: slow\r\nContent-Length: 0\r\n\r\n";
    auto slowest = std::chrono::steady_clock::duration::zero();
    // Forty bytes reach just into the Host line, so none of these heads is ever complete and all
    // 64 clients stay unfinished for the whole four seconds.
    for (const char byte : head.substr(0, 40)) {
        for (const auto& slowClient : slowClients) slowClient->send({&byte, 1});
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(post("/Apps/AppsNum.jsp", "")["result"], 1);
        // Only the ordinary request is timed, not the pause or the slow sends. If the slow clients
        // used up the server's threads, this request would have to wait for them.
        slowest = std::max(slowest, std::chrono::steady_clock::now() - start);
        std::this_thread::sleep_for(100ms);
    }
    EXPECT_LT(slowest, 1s);
}

TEST_F(GameServerTest, AClientThatTakesTooLongOverItsRequestIsCutOff) {
    options.patience = 300ms;
    // The server has to be started anew to get the shorter patience.
    running.emplace(options);
    // The first stalls within its head and the second within its body. At a byte every 50 ms the
    // 1000 bytes would take 50 s, so the body cannot be completed before the loop gives up.
    for (const std::string start : {"POST /Apps/AppsNum.jsp HTTP/1.1\r\nX-Slow: ",
                                    "POST /Apps/AppsNum.jsp HTTP/1.1\r\nContent-Length: 1000\r\n\r\n"}) {
        RawClient line(port());
        line.send(start);
        // The loop below sends another byte about every 50 ms, so the line is never silent for
        // long, and only the limit on the whole request can end it.
        const auto begin = std::chrono::steady_clock::now();
        // The server's own patience with a silent line is a second.
        while (!line.isClosed(50ms) && std::chrono::steady_clock::now() - begin < 20s) line.send("s");
        EXPECT_LT(std::chrono::steady_clock::now() - begin, 5s) << start;
        EXPECT_EQ(line.reply(), "");
    }
}

/// The server program on a database, to be killed with SIGKILL.
class DoomedServer {
public:
    explicit DoomedServer(const std::filesystem::path& database) {
        int output[2];
        if (pipe(output) != 0) throw std::runtime_error("cannot make a pipe");
        output_ = output[0];
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The child writes its output into the pipe and closes the reading end, which belongs to
        // this process.
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, output[0]);
        // The server is expected beside the test program, wherever the test is started from.
        const std::string program =
            std::filesystem::read_symlink("/proc/self/exe").parent_path() / "morvane-server";
        std::vector<std::string> words = {program, "--port", "0", "--db", database};
        std::vector<char*> arguments;
        // These point into `words`, which must not change until the process has been started.
        for (std::string& word : words) arguments.push_back(word.data());
        arguments.push_back(nullptr);
        const int status =
            posix_spawn(&process_, program.c_str(), &actions, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        // While this process held a writing end too, url() would never see the end of the output
        // of a server that died, and would wait for ever.
        close(output[1]);
        if (status != 0) throw std::runtime_error("cannot start " + program);
    }
    ~DoomedServer() {
        kill();
        close(output_);
    }

    /// Waits until it listens. Empty if it stopped instead.
    std::string url() {
        std::string said;
        // Reads a letter at a time so as to stop right after the first line; the end of the output
        // stops it too.
        for (char letter; !said.ends_with('\n') && read(output_, &letter, 1) == 1;) said += letter;
        // httplib's client wants the address without the final slash.
        const auto start = said.find("http://");
        return start == said.npos ? "" : said.substr(start, said.find_last_not_of("/\n") + 1 - start);
    }

    void kill() {
        // Waiting makes sure that the process is gone before anyone opens its database again. The
        // check matters because signalling process 0 would kill the test's own group; with the
        // number set to 0 afterwards, the destructor can follow an explicit kill.
        if (process_ > 0 && ::kill(process_, SIGKILL) == 0) waitpid(process_, nullptr, 0);
        process_ = 0;
    }

private:
    pid_t process_ = 0;
    int output_ = -1;
};

// Each request credits a coin and sets a faster time. Some lives end while the server is still opening the
// file, the first of them while it makes it.
TEST(KilledServerTest, LosesNoAcknowledgedCoinOrTimeAndStillOpens) {
    for (unsigned seed = 1; seed <= 20; ++seed) {
        const ScratchFolder folder;
        // The seed fixes the lifetimes and which lives are cut short, but not how the threads and
        // the server interleave.
        std::mt19937 random(seed);
        // INT_MAX stands for no acknowledged time yet, so the last check below holds for a seed
        // that got no answer.
        std::atomic<int> sent = 0, acknowledged = 0, fastestAcknowledged = INT_MAX;
        constexpr int kSlowest = 1'000'000;
        for (int life = 0; life < 3; ++life) {
            DoomedServer server(folder / "server.db");
            const auto lifetime = std::chrono::microseconds(random() % 60'000);
            // About one life in three is killed without waiting for the address; `continue`
            // destroys the server, which kills it.
            if (random() % 3 == 0) {
                std::this_thread::sleep_for(lifetime);
                continue;
            }
            const std::string url = server.url();
            ASSERT_FALSE(url.empty()) << "seed " << seed << ": the server did not start after a kill";
            // Declared before the threads, which read it, so that it outlives them: they are
            // joined first when the scope ends.
            std::atomic<bool> dying = false;
            std::vector<std::jthread> players(3);
            for (auto& player : players) {
                player = std::jthread([&] {
                    httplib::Client client(url);
                    client.set_connection_timeout(1);
                    while (!dying) {
                        // Counted before the request goes out, because the server may credit a
                        // coin and die before it answers. The count gives each request a time of
                        // its own, faster than all those counted before it.
                        const int time = kSlowest - ++sent;
                        const auto fields =
                            field("Coin", "1") + field("Type", "0") + field("ClearTime", to_string(time));
                        const auto body = field("MemberID", "me").substr(1) + fields;
                        const auto response = client.Post("/Game/Morvane/MorvaneUpdateCoin.jsp", body,
                                                          "application/x-www-form-urlencoded; charset=utf-8");
                        Json::Value reply;
                        if (!response || !Json::Reader().parse(response->body, reply) || reply["result"] != 1)
                            continue;
                        ++acknowledged;
                        // Keeps the lowest time across the threads. A failed exchange loads the
                        // current value into `fastest`, and the condition looks again. After a
                        // successful one the next exchange fails, loads a value no higher than
                        // `time` and so ends the loop.
                        for (int fastest = fastestAcknowledged; time < fastest;)
                            fastestAcknowledged.compare_exchange_weak(fastest, time);
                    }
                });
            }
            std::this_thread::sleep_for(lifetime);
            server.kill();
            // Set after the kill, so that the players are still sending when the server dies. They
            // are joined at the end of this life, before the next one starts or the totals are
            // checked.
            dying = true;
        }

        std::optional<Accounts> accounts;
        // Opened in this process after the last kill, so it must cope with whatever state the
        // server left on disk.
        ASSERT_NO_THROW(accounts.emplace(folder / "server.db")) << "seed " << seed;
        const Member member = accounts->load("me");
        // The balance lies between the coins acknowledged and those sent, as a request may have
        // been stored without its answer arriving. For the same reason the stored time may be
        // faster than the fastest one acknowledged, but not slower.
        EXPECT_GE(member.coins, acknowledged) << "seed " << seed;
        EXPECT_LE(member.coins, sent) << "seed " << seed;
        EXPECT_LE(member.bestTime, fastestAcknowledged) << "seed " << seed;
    }
}

}  // namespace
}  // namespace server
