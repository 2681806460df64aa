#pragma once

#include <string>
#include <vector>

#include "server/Database.h"

namespace server {

struct Member {
    std::string id;
    std::string nickName;  ///< Empty until one is registered.
    std::string osType;
    int coins = 0;
    int worn = 0;
    int wardrobe = 1;  ///< Bit n stands for costume n.
    int bestTime = 0;  ///< In milliseconds; 0 without any.

    bool owns(int costume) const { return wardrobe >> costume & 1; }
    bool operator==(const Member&) const = default;
};

enum class OfferState { Offered = 0, Confirmed = 2, Paid = 3 };

/// All that the server remembers about its members.
class Accounts {
public:
    /// Throws std::runtime_error, and leaves the file alone, if it is damaged or somebody else's.
    explicit Accounts(const std::filesystem::path& file);

    Database::Transaction begin() { return Database::Transaction(database_); }

    /// An unknown id becomes a new member.
    Member load(const std::string& id);
    /// A changed best time ranks behind the equal times already there.
    void save(const Member& member);
    bool isTaken(const std::string& nickName);

    /// The number of members with a best time.
    int countRanked();
    /// Fastest first.
    std::vector<Member> ranked(int skip, int count);
    /// Counted from 1, for a member with a best time.
    int placeOf(const Member& member);

    OfferState offerState(const Member& member, const std::string& offer);
    void setOfferState(const Member& member, const std::string& offer, OfferState state);

private:
    void createTables();

    Database database_;
};

}  // namespace server
