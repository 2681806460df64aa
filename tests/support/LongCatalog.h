#pragma once

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

/// What app n and offer n are called.
struct CatalogNames {
    std::function<std::string(int)> app = [](int n) { return fmt::format("앱 {}", n); };
    std::function<std::string(int)> offerTitle = [](int n) { return fmt::format("제안 {}", n); };
    std::function<std::string(int)> offerContent = [](int n) { return fmt::format("설명 {}", n); };
};

/// Writes a catalog of many apps and offers. Unless `names` says otherwise, app n is "앱 n" of
/// com.example.app<n>, and offer n is "제안 n" of com.example.offer<n>, with the key offer<n>. `icon` turns a
/// picture's own name ("app<n>.png", "offer<n>.png") into its place: a URL, or a file that the server then
/// serves under a name of its own.
inline void writeLongCatalog(const std::filesystem::path& file, int apps, int offers,
                             const std::function<std::string(const std::string& name)>& icon,
                             const CatalogNames& names = {}) {
    std::ofstream out(file);
    out << R"({"settings": {"VQOfferwallPrice": 50, "MemberTable": "morvane"}, "apps": [)";
    for (int n = 0; n < apps; ++n) {
        out << (n > 0 ? ",\n" : "")
            << fmt::format(
                   R"({{"PackageName": "com.example.app{0}", "AppName": "{1}", "AppIconUrl": "{2}"}})", n,
                   names.app(n), icon(fmt::format("app{}.png", n)));
    }
    out << R"(], "offers": [)";
    for (int n = 0; n < offers; ++n) {
        out << (n > 0 ? ",\n" : "")
            << fmt::format(R"({{"PackageName": "com.example.offer{0}", "Title": "{1}", "Content": "{2}", )"
                           R"("IconUrl": "{3}", "MemberTable": "offer{0}"}})",
                           n, names.offerTitle(n), names.offerContent(n),
                           icon(fmt::format("offer{}.png", n)));
    }
    out << "]}";
}
