#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/HttpClient.h"

namespace Json {
class Value;
}

/// Hears how each request of a NetManager ended.
class NetManagerDelegate {
public:
    /// The reply, read already. If this throws, onFail() follows.
    virtual void onSuccess(const Json::Value& root) = 0;
    virtual void onFail() = 0;

protected:
    ~NetManagerDelegate() = default;
};

/// Posts forms to the game server and reads its JSON replies. Destroying it, even from inside a reply, drops
/// every reply still to come.
class NetManager {
public:
    /// A key and its value, as they go into the body.
    struct Field {
        std::string_view key;
        std::string value;
    };

    /// Throws std::invalid_argument unless this is an absolute http or https URL without a query.
    /// A missing "/" at its end is added.
    static void setBaseUrl(std::string url);

    explicit NetManager(NetManagerDelegate& delegate);
    NetManager(const NetManager&) = delete;
    NetManager& operator=(const NetManager&) = delete;

    void execute(std::string_view path, std::initializer_list<Field> fields);
    /// Drops the reply to the latest request. The server still gets the request.
    void stopResponseCallBack();

private:
    void httpPost(std::string url, std::string body);
    void onHttpRequestCompleted(const engine::HttpResponse& response, const Json::Value& root);

    NetManagerDelegate& delegate_;
    std::vector<engine::HttpTransfer> transfers_;
    std::shared_ptr<void> lifetime_;  ///< Watched to learn whether the delegate destroyed this object.
};
