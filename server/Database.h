#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace server {

/// A connection to an SQLite file. Every failure throws std::runtime_error.
class Database {
public:
    using Parameters = std::initializer_list<std::variant<int, std::string_view>>;

    /// A cursor that starts on the first row of a result.
    class Rows {
    public:
        /// False once the rows have run out.
        explicit operator bool() const { return hasRow_; }
        void next();
        /// Throws std::runtime_error for a number that does not fit in an int.
        int number(int column) const;
        std::string text(int column) const;

    private:
        friend class Database;
        explicit Rows(sqlite3_stmt* statement);

        std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement_;
        bool hasRow_ = false;
    };

    /// Holds the write lock, and rolls back unless it is committed. If the rollback fails, the connection
    /// is closed, which rolls back, and the next statement opens it again.
    class Transaction {
    public:
        explicit Transaction(Database& database);
        Transaction(const Transaction&) = delete;
        ~Transaction();

        void commit();

    private:
        Database& database_;
    };

    explicit Database(const std::filesystem::path& file);

    /// Runs one statement.
    Rows run(const char* sql, Parameters parameters = {});

private:
    void open();

    std::filesystem::path file_;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace server
