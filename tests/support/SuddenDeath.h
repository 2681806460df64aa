#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

/// What a doomed child tells its parent, a line at a time, once a save has returned.
using Acknowledge = std::function<void(const std::string& line)>;

/// Runs `work` in a child process, kills it with SIGKILL after `delay`, and returns every line that the child
/// acknowledged before it died. The child exits quietly if the work ends first.
inline std::vector<std::string> killMidway(const std::function<void(const Acknowledge&)>& work,
                                           std::chrono::microseconds delay) {
    int line[2];
    if (pipe(line) != 0) throw std::runtime_error("cannot make a pipe");
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("cannot fork");
    if (child == 0) {
        close(line[0]);
        // Lines this short are written whole, so the parent never sees half of one.
        work([&](const std::string& text) {
            const std::string whole = text + '\n';
            if (write(line[1], whole.data(), whole.size()) != std::ssize(whole)) _exit(1);
        });
        _exit(0);
    }
    close(line[1]);
    std::this_thread::sleep_for(delay);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);

    std::string heard;
    char block[4096];
    for (ssize_t count; (count = read(line[0], block, sizeof block)) > 0;) heard.append(block, count);
    close(line[0]);
    std::vector<std::string> lines;
    std::istringstream stream(heard);
    for (std::string text; std::getline(stream, text);) lines.push_back(text);
    return lines;
}
