#pragma once

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

/// Writes a catalog of many apps and offers. App n is "앱 n" of com.example.app<n>; offer n is "제안 n" of
/// com.example.offer<n>, with the key offer<n>. `icon` turns a picture's own name ("app<n>.png",
/// "offer<n>.png") into its place: a URL, or a file that the server then serves under a name of its own.
inline void writeLongCatalog(const std::filesystem::path& file, int apps, int offers,
                             const std::function<std::string(const std::string& name)>& icon) {
    std::ofstream out(file);
    out << R"({"settings": {"VQOfferwallPrice": 50, "MemberTable": "morvane"}, "apps": [)";
    for (int n = 0; n < apps; ++n) {
        out << (n > 0 ? ",\n" : "")
            << fmt::format(
                   R"({{"PackageName": "com.example.app{0}", "AppName": "앱 {0}", "AppIconUrl": "{1}"}})", n,
                   icon(fmt::format("app{}.png", n)));
    }
    out << R"(], "offers": [)";
    for (int n = 0; n < offers; ++n) {
        out << (n > 0 ? ",\n" : "")
            << fmt::format(
                   R"({{"PackageName": "com.example.offer{0}", "Title": "제안 {0}", "Content": "설명 {0}", )"
                   R"("IconUrl": "{1}", "MemberTable": "offer{0}"}})",
                   n, icon(fmt::format("offer{}.png", n)));
    }
    out << "]}";
}
