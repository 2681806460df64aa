/*
 * Stores members and the states of their offers in one SQLite file. Opening checks the file,
 * creates the tables if it is new, and then switches on write-ahead logging. A member is loaded as
 * a copy, changed by the caller and written back by save, which also keeps the tie order that
 * ranked and placeOf read. Apart from creating the tables, the methods open no transaction, so a
 * caller whose steps must hold together wraps them in begin and commit.
 */
#include "server/Accounts.h"

#include <fmt/core.h>

#include <stdexcept>

namespace server {
namespace {
constexpr int kApplicationId = 0x4D525645;  // "MRVE"

// best_order counts the best times as they come in, to settle ties.
constexpr const char* kSchema[] = {
    R"(CREATE TABLE IF NOT EXISTS members (
           id         TEXT PRIMARY KEY,
           nickname   TEXT UNIQUE,
           os_type    TEXT NOT NULL DEFAULT '',
           coins      INTEGER NOT NULL DEFAULT 0 CHECK (coins >= 0),
           worn       INTEGER NOT NULL DEFAULT 0,
           wardrobe   INTEGER NOT NULL DEFAULT 1,
           best_time  INTEGER NOT NULL DEFAULT 0,
           best_order INTEGER UNIQUE))",
    "CREATE INDEX IF NOT EXISTS ranking ON members (best_time, best_order)",
    R"(CREATE TABLE IF NOT EXISTS offers (
           member TEXT NOT NULL,
           offer  TEXT NOT NULL,
           state  INTEGER NOT NULL,
           PRIMARY KEY (member, offer)))",
};

// Relies on the column order in kSchema, as the queries use SELECT *. A null nickname reads as
// empty.
Member toMember(const Database::Rows& row) {
    return {row.text(0),   row.text(1),   row.text(2),  row.number(3),
            row.number(4), row.number(5), row.number(6)};
}
}  // namespace

Accounts::Accounts(const std::filesystem::path& file) try : database_(file) {
    if (database_.run("PRAGMA quick_check").text(0) != "ok") throw std::runtime_error("it is damaged");
    // Checking a new database writes nothing to it, so its file is still zero bytes long here.
    if (std::filesystem::is_empty(file)) createTables();
    if (database_.run("PRAGMA application_id").number(0) != kApplicationId) {
        throw std::runtime_error("it is not a Morvane database");
    }
    // Comes after the identity check because it changes the file. SQLite answers with the mode now
    // in use, which may not be the one asked for.
    if (database_.run("PRAGMA journal_mode = WAL").text(0) != "wal") {
        throw std::runtime_error("it cannot keep a write-ahead log");
    }
} catch (const std::runtime_error& error) {
    throw std::runtime_error(fmt::format("cannot use the database {}: {}", file.string(), error.what()));
}

void Accounts::createTables() {
    auto transaction = begin();
    for (const char* statement : kSchema) database_.run(statement);
    database_.run(fmt::format("PRAGMA application_id = {}", kApplicationId).c_str());
    transaction.commit();
}

Member Accounts::load(const std::string& id) {
    database_.run("INSERT OR IGNORE INTO members (id) VALUES (?)", {id});
    return toMember(database_.run("SELECT * FROM members WHERE id = ?", {id}));
}

// The right-hand sides see the old row, so best_time = ?7 asks whether the time is unchanged. If
// it changed and the highest best_order is 7, the member gets 8. An empty nickname is stored as
// null, since UNIQUE allows many nulls but one empty text.
void Accounts::save(const Member& member) {
    database_.run(
        R"(UPDATE members
           SET nickname = nullif(?2, ''), os_type = ?3, coins = ?4, worn = ?5, wardrobe = ?6, best_time = ?7,
               best_order = iif(best_time = ?7, best_order, (SELECT ifnull(max(best_order), 0) + 1 FROM members))
           WHERE id = ?1)",
        {member.id, member.nickName, member.osType, member.coins, member.worn, member.wardrobe,
         member.bestTime});
}

bool Accounts::isTaken(const std::string& nickName) {
    return database_.run("SELECT count(*) FROM members WHERE nickname = ?", {nickName}).number(0) > 0;
}

int Accounts::countRanked() {
    return database_.run("SELECT count(*) FROM members WHERE best_time > 0").number(0);
}

std::vector<Member> Accounts::ranked(int skip, int count) {
    std::vector<Member> members;
    auto rows = database_.run(
        "SELECT * FROM members WHERE best_time > 0 ORDER BY best_time, best_order LIMIT ? OFFSET ?",
        {count, skip});
    for (; rows; rows.next()) members.push_back(toMember(rows));
    return members;
}

// Counts the rows up to and including the member's own, as stored, not as passed in. With (time,
// order) pairs (900, 1), (900, 4) and (950, 2), the member at (900, 4) is second.
int Accounts::placeOf(const Member& member) {
    constexpr const char* kSql = R"(
        SELECT count(*) FROM members
        WHERE best_time > 0 AND (best_time, best_order) <= (SELECT best_time, best_order FROM members WHERE id = ?))";
    return database_.run(kSql, {member.id}).number(0);
}

OfferState Accounts::offerState(const Member& member, const std::string& offer) {
    const auto row =
        database_.run("SELECT state FROM offers WHERE member = ? AND offer = ?", {member.id, offer});
    // An offer gets its row when its state is first set, so no row means Offered.
    return row ? static_cast<OfferState>(row.number(0)) : OfferState::Offered;
}

void Accounts::setOfferState(const Member& member, const std::string& offer, OfferState state) {
    database_.run("REPLACE INTO offers VALUES (?, ?, ?)", {member.id, offer, static_cast<int>(state)});
}

}  // namespace server
