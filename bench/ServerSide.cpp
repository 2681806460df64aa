/*
 * Forks a process that serves pictures and, if wanted, the game's catalog, and ties its life to
 * the object that made it. The two processes meet in three places: a pipe on which the child
 * reports one line, a second pipe whose closing ends the child, and a tally in shared memory. The
 * child fills the shelf, writes the catalog and starts the game server before it reports "ok", so
 * the constructor returns only when all of that is in place. From then on the child writes the
 * tally and the parent reads it.
 */
#include "bench/ServerSide.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <httplib.h>
#include <json/writer.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <thread>

#include "server/GameServer.h"
#include "tests/support/ScriptedPeer.h"

namespace {

constexpr auto kLoopback = "127.0.0.1";
/// How often the lines still open to the host that never answers are counted.
constexpr auto kCountEvery = std::chrono::milliseconds(20);

/// Counts a picture once its last byte has been handed to the line.
void servePictures(httplib::Server& pictures, const PictureShelf& shelf, std::atomic<int>& served) {
    // One request a connection: httplib keeps a worker on a connection while it is kept alive, so
    // idle ones would hold up other pictures.
    pictures.set_keep_alive_max_count(1);
    pictures.Get(R"(/pictures/(\d+)\.\w+)",
                 [&](const httplib::Request& request, httplib::Response& response) {
                     const PictureFile* file = shelf.find(std::stoul(request.matches[1]));
                     if (!file) {
                         response.status = 404;
                         return;
                     }
                     // The bytes are sent straight from the shelf. The plain pointer stays good
                     // while the shelf lives, since the shelf shares ownership of each file and
                     // drops none.
                     response.set_content_provider(
                         file->bytes.size(), file->mediaType,
                         [file, &served](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                             if (!sink.write(file->bytes.data() + offset, length)) return false;
                             if (offset + length == file->bytes.size()) ++served;
                             return true;
                         });
                 });
}

void writeLine(int to, const std::string& line) {
    const std::string whole = line + '\n';
    // A pipe may take only part of the line, so the rest goes in further calls. An error ends the
    // attempt without a word.
    for (std::size_t sent = 0; sent < whole.size();) {
        const ssize_t written = write(to, whole.data() + sent, whole.size() - sent);
        if (written <= 0) return;
        sent += static_cast<std::size_t>(written);
    }
}

// Stops at a newline or at the end of the pipe. A writer that ends without a word therefore gives
// an empty line, which the constructor takes for a failure.
std::string readLine(int from) {
    std::string line;
    for (char byte; read(from, &byte, 1) == 1 && byte != '\n';) line += byte;
    return line;
}

/// As many as the machine lets this process have, so that the servers take every line that the game opens
/// even where the usual limit is below what the game holds.
void openFilesAtMost() {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files)) throw std::runtime_error("cannot read the limit of open files");
    files.rlim_cur = files.rlim_max;
    if (setrlimit(RLIMIT_NOFILE, &files)) throw std::runtime_error("cannot raise the limit of open files");
}

/// Counts the lines to the host that never answers until told to stop; a host that has failed to take a line
/// would count short, so its failure is told instead.
void countUnanswered(ScriptedPeer& silent, ServerSide::Tally& tally, const std::stop_token& stop) {
    try {
        while (!stop.stop_requested()) {
            tally.unansweredLines = silent.openLines();
            std::this_thread::sleep_for(kCountEvery);
        }
    } catch (const std::exception& error) {
        const std::string_view why = error.what();
        // Leaves room for the closing zero: of a message of 300 characters, the first 255 are
        // kept.
        const auto length = std::min(why.size(), sizeof tally.failure - 1);
        std::copy_n(why.data(), length, tally.failure);
        tally.failure[length] = '\0';
        // Set last, because the parent reads the text as soon as it sees this flag.
        tally.failed = true;
    }
}

/// The body of the server's process. It tells the one that made it "ok" and the game server's address, or
/// "error" and why, and ends once the lifeline breaks.
[[noreturn]] void runServers(const ServerSide::CatalogMaker& makeCatalog, ServerSide::Game game,
                             const std::filesystem::path& catalogFile, const std::filesystem::path& database,
                             ServerSide::Tally& tally, int report, int lifeline) {
    try {
        openFilesAtMost();
        httplib::Server pictures;
        // Bound before the shelf is made, since the port the system picks goes into every
        // picture's URL.
        const int port = pictures.bind_to_any_port(kLoopback);
        if (port < 0) throw std::runtime_error("cannot listen on loopback");
        ScriptedPeer silent(ScriptedPeer::kSilence);
        PictureShelf shelf(fmt::format("http://{}:{}/", kLoopback, port), silent.url());
        servePictures(pictures, shelf, tally.served);
        std::thread listening([&] { pictures.listen_after_bind(); });
        listening.detach();

        const Json::Value catalog = makeCatalog(shelf);
        if (!(std::ofstream(catalogFile) << Json::writeString(Json::StreamWriterBuilder(), catalog)))
            throw std::runtime_error("cannot write " + catalogFile.string());
        std::unique_ptr<server::GameServer> gameServer;
        if (game == ServerSide::Game::Served) {
            gameServer = std::make_unique<server::GameServer>(
                server::Options{.database = database, .catalog = catalogFile});
        }
        // Declared after the silent host, so it is destroyed first: its destructor asks the count
        // to stop and joins it while the host still exists.
        const std::jthread counting(
            [&](const std::stop_token& stop) { countUnanswered(silent, tally, stop); });
        writeLine(report, "ok " + (gameServer ? gameServer->url() : ""));
        close(report);
        // Nothing is ever written to the lifeline, so this blocks until its last write end is
        // closed.
        readLine(lifeline);
    } catch (const std::exception& error) {
        writeLine(report, std::string("error ") + error.what());
    }
    // Skips the exit handlers and the unflushed output that the fork copied from the parent.
    _exit(0);
}

}  // namespace

std::string PictureShelf::put(std::shared_ptr<const PictureFile> file) {
    files_.push_back(std::move(file));
    // The size after the push is the number, so the first file is pictures/1 and find takes one
    // off again. The origin must end in a slash.
    return fmt::format("{}pictures/{}{}", origin_, files_.size(), files_.back()->extension);
}

std::string PictureShelf::putUnanswered() {
    return fmt::format("{}icons/{}.png", silentOrigin_, ++unanswered_);
}

const PictureFile* PictureShelf::find(std::size_t number) const {
    return number >= 1 && number <= files_.size() ? files_[number - 1].get() : nullptr;
}

ServerSide::ServerSide(const CatalogMaker& makeCatalog, Game game) {
    // Shared and mapped before the fork; a private mapping would leave the parent with a copy that
    // never changes.
    void* shared = mmap(nullptr, sizeof(Tally), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) throw std::runtime_error("cannot share a counter");
    tally_ = new (shared) Tally;

    int report[2];
    int lifeline[2];
    // Closed on exec, or a program launched meanwhile would inherit the lifeline's write end and
    // keep the servers alive after the parent closed its own.
    if (pipe2(report, O_CLOEXEC) || pipe2(lifeline, O_CLOEXEC))
        throw std::runtime_error("cannot make a pipe");
    const pid_t parent = getpid();
    process_ = fork();
    if (process_ < 0) throw std::runtime_error("cannot start the servers' process");
    if (process_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // A parent that died before the call above would send no signal, so its number, taken
        // before the fork, is compared.
        if (getppid() != parent) _exit(0);
        close(report[0]);
        // With its own copy of the write end open, the child would never see the lifeline break.
        close(lifeline[1]);
        runServers(makeCatalog, game, catalogFile(), folder_ / "server.db", *tally_, report[1], lifeline[0]);
    }
    // Likewise, the read below would hang if the child died without reporting.
    close(report[1]);
    close(lifeline[0]);
    lifeline_ = lifeline[1];
    const std::string answer = readLine(report[0]);
    close(report[0]);
    // No destructor runs for a constructor that throws, so the process and the tally are released
    // here.
    if (!answer.starts_with("ok ")) {
        close(lifeline_);
        waitpid(process_, nullptr, 0);
        munmap(tally_, sizeof(Tally));
        throw std::runtime_error(answer.empty() ? "the servers' process ended before it served"
                                                : "the servers cannot start: " + answer.substr(6));
    }
    // Without a game server the answer is just "ok ", which leaves the address empty.
    gameUrl_ = answer.substr(3);
}

ServerSide::~ServerSide() {
    // Closing comes first, since the child waits for it and waitpid waits for the child.
    close(lifeline_);
    waitpid(process_, nullptr, 0);
    munmap(tally_, sizeof(Tally));
}

int ServerSide::unansweredLines() const {
    if (tally_->failed)
        throw std::runtime_error(std::string("the host that never answers: ") + tally_->failure);
    return tally_->unansweredLines;
}

bool ServerSide::awaitPictures(int count, std::chrono::milliseconds limit) const {
    const auto end = std::chrono::steady_clock::now() + limit;
    // Every whole response counts, so a picture fetched twice counts twice. A count already
    // reached returns true whatever the limit.
    while (tally_->served < count) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}
