#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <variant>
#include <vector>

#include "common/data/text.h"

struct sqlite3;

namespace plinkora::local_backend {

// One SQLite connection. Values reach a statement only as its parameters. Every failure throws
// std::runtime_error.
class Database {
 public:
  using Value = std::variant<common::OptionalText, int64_t>;

  class Row {
   public:
    explicit Row(std::vector<Value> columns) : columns_(std::move(columns)) {}

    const common::OptionalText& Text(size_t column) const {
      return std::get<common::OptionalText>(columns_.at(column));
    }
    int64_t Integer(size_t column) const { return std::get<int64_t>(columns_.at(column)); }

   private:
    std::vector<Value> columns_;
  };

  // `schema` is run at once, and may hold several statements.
  Database(const std::filesystem::path& file, const char* schema);

  std::vector<Row> Run(const char* sql, std::initializer_list<Value> parameters = {});
  // All that `work` changes is kept, or, if it throws, none of it.
  void Transact(const std::function<void()>& work);

 private:
  void Check(int result) const;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace plinkora::local_backend
