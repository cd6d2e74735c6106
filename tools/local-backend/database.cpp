#include "local-backend/database.h"

#include <stdexcept>
#include <string>
#include <utility>

#include <sqlite3.h>

namespace plinkora::local_backend {
namespace {

constexpr int kBusyTimeoutMillis = 2000;

int Bind(sqlite3_stmt* statement, int index, const Database::Value& value) {
  if (const auto* integer = std::get_if<int64_t>(&value)) {
    return sqlite3_bind_int64(statement, index, *integer);
  }
  const auto& text = std::get<common::OptionalText>(value);
  if (!text) return sqlite3_bind_null(statement, index);
  return sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_STATIC,
                             SQLITE_UTF8);
}

Database::Value ReadColumn(sqlite3_stmt* statement, int column) {
  const int type = sqlite3_column_type(statement, column);
  if (type == SQLITE_NULL) return std::nullopt;
  if (type == SQLITE_INTEGER) return int64_t{sqlite3_column_int64(statement, column)};
  const auto* text = sqlite3_column_text(statement, column);
  return std::string(text, text + sqlite3_column_bytes(statement, column));
}

}  // namespace

Database::Database(const std::filesystem::path& file, const char* schema)
    : connection_(nullptr, sqlite3_close) {
  sqlite3* connection = nullptr;
  const int opened = sqlite3_open(file.c_str(), &connection);
  connection_.reset(connection);
  Check(opened);
  sqlite3_busy_timeout(connection, kBusyTimeoutMillis);
  Run("PRAGMA journal_mode = WAL");
  Run("PRAGMA synchronous = NORMAL");
  Check(sqlite3_exec(connection, schema, nullptr, nullptr, nullptr));
}

std::vector<Database::Row> Database::Run(const char* sql, std::initializer_list<Value> parameters) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owned(statement, sqlite3_finalize);
  int index = 0;
  for (const Value& value : parameters) Check(Bind(statement, ++index, value));

  std::vector<Row> rows;
  for (int step = sqlite3_step(statement); step != SQLITE_DONE; step = sqlite3_step(statement)) {
    if (step != SQLITE_ROW) Check(step);
    std::vector<Value> columns;
    columns.reserve(static_cast<size_t>(sqlite3_column_count(statement)));
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
      columns.push_back(ReadColumn(statement, column));
    }
    rows.emplace_back(std::move(columns));
  }
  return rows;
}

void Database::Transact(const std::function<void()>& work) {
  Run("BEGIN IMMEDIATE");
  try {
    work();
    Run("COMMIT");
  } catch (...) {
    // Unchecked: after some errors SQLite has rolled back by itself.
    sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void Database::Check(int result) const {
  if (result != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(connection_.get()));
}

}  // namespace plinkora::local_backend
