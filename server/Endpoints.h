#pragma once

#include <mutex>
#include <optional>
#include <string>

#include "server/Accounts.h"
#include "server/Catalog.h"
#include "server/Form.h"

namespace server {

struct Request {
    Form form;
    std::string origin;  ///< The server's base URL, as the client knows it.
};

/// The game's rules: what each path does to the accounts, and what it replies.
class Endpoints {
public:
    Endpoints(Accounts& accounts, const Catalog& catalog) : accounts_(accounts), catalog_(catalog) {}

    /// Runs a request as one transaction and returns its JSON reply, or nothing for an unknown path.
    /// Any thread may call it.
    std::optional<std::string> answer(const std::string& path, const Request& request);

private:
    Accounts& accounts_;
    const Catalog& catalog_;
    std::mutex mutex_;
};

}  // namespace server
