/*
 * Wraps one SQLite connection so that statements, cursors and transactions clean up after
 * themselves. The run method prepares, binds and takes the first step, and returns a cursor that
 * owns the statement. It also reopens the connection if a transaction had to close it after a
 * failed rollback.
 */
#include "server/Database.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <stdexcept>
#include <utility>

namespace server {
namespace {
constexpr int kBusyMilliseconds = 5000;  // A second copy of the game may be using the same file.

void check(int status) {
    if (status != SQLITE_OK) throw std::runtime_error(sqlite3_errstr(status));
}

int bindTo(sqlite3_stmt* statement, int index, int number) {
    return sqlite3_bind_int(statement, index, number);
}

int bindTo(sqlite3_stmt* statement, int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text, because the cursor that run returns can outlive
    // its parameters.
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}
}  // namespace

Database::Rows::Rows(sqlite3_stmt* statement) : statement_(statement, sqlite3_finalize) {}

void Database::Rows::next() {
    const int status = sqlite3_step(statement_.get());
    hasRow_ = status == SQLITE_ROW;
    if (!hasRow_ && status != SQLITE_DONE) check(status);
}

int Database::Rows::number(int column) const {
    const sqlite3_int64 number = sqlite3_column_int64(statement_.get(), column);
    if (!std::in_range<int>(number))
        throw std::runtime_error(fmt::format("{} does not fit in 32 bits", number));
    return static_cast<int>(number);
}

std::string Database::Rows::text(int column) const {
    // The text is fetched before its length because fetching may convert the value. A null has no
    // bytes and gives an empty string.
    const auto* bytes = sqlite3_column_text(statement_.get(), column);
    return {bytes, bytes + sqlite3_column_bytes(statement_.get(), column)};
}

Database::Transaction::Transaction(Database& database) : database_(database) {
    // Takes the write lock at once, so a transaction that reads first cannot fail later on
    // becoming a writer.
    database_.run("BEGIN IMMEDIATE");
}

Database::Transaction::~Transaction() {
    sqlite3* connection = database_.connection_.get();
    // Autocommit is on again after a commit, or when SQLite has rolled back by itself. A failed
    // COMMIT can leave it off, and is undone below.
    if (!connection || sqlite3_get_autocommit(connection)) return;
    if (sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr) == SQLITE_OK) return;
    // Left inside the transaction, the connection would refuse every later one.
    fmt::print(stderr, "server: cannot roll back: {}\n", sqlite3_errmsg(connection));
    database_.connection_.reset();
}

void Database::Transaction::commit() {
    database_.run("COMMIT");
}

Database::Database(const std::filesystem::path& file)
    : file_(std::filesystem::absolute(file)), connection_(nullptr, sqlite3_close_v2) {
    open();
}

void Database::open() {
    sqlite3* connection = nullptr;
    const int status = sqlite3_open(file_.c_str(), &connection);
    // SQLite can hand back a connection even when opening fails, so it is owned before the status
    // is checked.
    connection_.reset(connection);
    check(status);
    check(sqlite3_busy_timeout(connection, kBusyMilliseconds));
}

Database::Rows Database::run(const char* sql, Parameters parameters) {
    if (!connection_) open();
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
    // Owns the statement from here, so a failed bind still finalizes it.
    Rows rows(statement);
    int index = 0;
    for (const auto& parameter : parameters) {
        check(std::visit([&](auto value) { return bindTo(statement, ++index, value); }, parameter));
    }
    // The first step executes the statement, so a write is done even if the caller ignores the
    // result.
    rows.next();
    return rows;
}

}  // namespace server
