#include "network/NetManager.h"

#include <json/reader.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/Reclaimer.h"

namespace {
constexpr const char* kContentType = "Content-Type: application/x-www-form-urlencoded; charset=utf-8";
/// The document read from a longer reply takes more than a moment of a frame to free.
constexpr std::size_t kLongReply = 256 << 10;

std::string baseUrl;

bool isBaseUrl(std::string_view url) {
    if (!url.starts_with("http://") && !url.starts_with("https://")) return false;
    const auto rest = url.substr(url.find("//") + 2);
    if (rest.empty() || rest.front() == '/' || rest.front() == ':') return false;
    return std::ranges::none_of(rest, [](unsigned char c) { return c <= ' ' || c == '?' || c == '#'; });
}

std::string formBody(std::initializer_list<NetManager::Field> fields) {
    std::string body;
    for (const auto& [key, value] : fields) {
        if (!body.empty()) body += '&';
        body.append(key).append("=").append(value);
    }
    return body;
}

/// A reply as read, which remembers whether it came from a long one.
struct Document {
    Json::Value root;
    bool fromLongReply = false;
};

// Runs on the transfer's thread, so that no frame waits on a long reply. Text nested too deeply makes the
// reader throw: that is a reply that cannot be read, as is text that it refuses.
// The reader takes the whole text in one call and hears of nothing until it returns, so a stop cannot end
// it midway: it is not begun once nobody will hear the reply, and what it read after a stop is not used.
bool parse(const std::string& text, Document& document, const std::stop_token& stop) {
    document.fromLongReply = text.size() > kLongReply;
    if (stop.stop_requested()) return false;
    try {
        const bool read = Json::Reader().parse(text.data(), text.data() + text.size(), document.root,
                                               /*collectComments=*/false);
        return read && !stop.stop_requested();
    } catch (...) {
        return false;
    }
}

// Whichever thread lets go of it last, the document of a long reply is freed by the reclaimer, so that no
// frame waits for it; a short one goes there and then.
std::shared_ptr<Document> makeDocument() {
    return {new Document, [](Document* document) {
                std::unique_ptr<Document> owned(document);
                if (owned->fromLongReply) engine::Reclaimer::instance().dispose(std::move(owned));
            }};
}
}  // namespace

void NetManager::setBaseUrl(std::string url) {
    if (!isBaseUrl(url)) {
        throw std::invalid_argument("the server's URL must look like http://host:port/, not \"" + url + '"');
    }
    if (!url.ends_with('/')) url += '/';
    baseUrl = std::move(url);
}

NetManager::NetManager(NetManagerDelegate& delegate)
    : delegate_(delegate), lifetime_(std::make_shared<char>()) {}

void NetManager::execute(std::string_view path, std::initializer_list<Field> fields) {
    try {
        httpPost(baseUrl + std::string(path), formBody(fields));
    } catch (...) {
        delegate_.onFail();
    }
}

void NetManager::stopResponseCallBack() {
    if (!transfers_.empty()) transfers_.back().cancel();
}

void NetManager::httpPost(std::string url, std::string body) {
    std::erase_if(transfers_, [](const auto& transfer) { return !transfer.pending(); });
    const auto document = makeDocument();
    const auto read = [document](const std::string& reply, const std::stop_token& stop) {
        return parse(reply, *document, stop);
    };
    transfers_.push_back(
        engine::HttpClient::instance().send({.method = engine::HttpRequest::Method::Post,
                                             .url = std::move(url),
                                             .headers = {kContentType},
                                             .body = std::move(body),
                                             .prepare = read},
                                            [this, document](const engine::HttpResponse& response) {
                                                onHttpRequestCompleted(response, document->root);
                                            }));
}

void NetManager::onHttpRequestCompleted(const engine::HttpResponse& response, const Json::Value& root) {
    const std::weak_ptr<void> lifetime = lifetime_;
    try {
        if (!response.succeeded) return delegate_.onFail();
        delegate_.onSuccess(root);
    } catch (...) {
        if (!lifetime.expired()) delegate_.onFail();
    }
}
