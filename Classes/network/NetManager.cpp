#include "network/NetManager.h"

#include <json/reader.h>

#include <algorithm>
#include <stdexcept>
#include <thread>

namespace {
constexpr const char* kContentType = "Content-Type: application/x-www-form-urlencoded; charset=utf-8";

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

// Runs on the transfer's thread, so that no frame waits on a long reply. Text nested too deeply makes the
// reader throw: that is a reply that cannot be read, as is text that it refuses.
bool parse(const std::string& text, Json::Value& root) {
    try {
        return Json::Reader().parse(text.data(), text.data() + text.size(), root, /*collectComments=*/false);
    } catch (...) {
        return false;
    }
}

// Freeing the document of a long reply takes longer than a frame, so that is done on a thread of its own,
// whichever thread lets go of it last.
std::shared_ptr<Json::Value> makeDocument() {
    return {new Json::Value, [](const Json::Value* root) {
                try {
                    std::thread([root] { delete root; }).detach();
                } catch (...) {
                    delete root;
                }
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
    const auto root = makeDocument();
    const auto read = [root](const std::string& reply, const std::stop_token&) {
        return parse(reply, *root);
    };
    transfers_.push_back(engine::HttpClient::instance().send(
        {.method = engine::HttpRequest::Method::Post,
         .url = std::move(url),
         .headers = {kContentType},
         .body = std::move(body),
         .prepare = read},
        [this, root](const engine::HttpResponse& response) { onHttpRequestCompleted(response, *root); }));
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
