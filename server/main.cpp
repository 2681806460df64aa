/*
 * Turns the command line into options, then runs one server until SIGINT or SIGTERM. The main
 * thread only waits, while the server answers on its own threads.
 */
#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "server/GameServer.h"

namespace {
void serveUntilInterrupted(const server::Options& options) {
    // Blocked before any thread starts, so that the signals arrive here and nowhere else.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    const server::GameServer gameServer(options);
    // The URL holds the port actually bound, so it tells which one was taken for --port 0.
    std::cout << "Listening on " << gameServer.url() << std::endl;
    int received = 0;
    // A signal that came during start-up is still pending, so this returns at once. Leaving the
    // scope then destroys the server.
    sigwait(&signals, &received);
}
}  // namespace

int main(int argc, char** argv) {
    server::Options options;
    CLI::App app("Morvane's game server. It believes its clients: keep it off the open internet.");
    app.add_option("--port", options.port, "Port to listen on; 0 takes any free one")
        ->required()
        ->check(CLI::Range(0, 65535));
    app.add_option("--db", options.database, "Database file, made if missing")->required();
    app.add_option("--bind", options.address, "Address to listen on")->capture_default_str();
    app.add_option("--catalog", options.catalog, "JSON file of settings, apps, ads and offers");
    app.add_option("--alphabet", options.alphabet, "The codec's 64 symbols")->envname("MORVANE_ALPHABET");
    // Returns from main by itself on a parse error or --help.
    CLI11_PARSE(app, argc, argv);

    try {
        // Start-up failures arrive here as exceptions and become one line and a failing exit
        // status.
        serveUntilInterrupted(options);
    } catch (const std::exception& error) {
        std::cerr << "morvane-server: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
