#pragma once

#include <cstddef>
#include <initializer_list>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace plinkora::game {

// A table that the game cannot run on. The message names the table and the row.
struct TableError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// One configuration table: comma-separated rows, each led by its key. Rows that nobody asks for
// are ignored. Whatever is read is checked, and throws a TableError when it is malformed.
class Table {
 public:
  static constexpr int kAnyValue = std::numeric_limits<int>::min();

  // Splits at carriage returns. Every line but the first loses its line feeds and tabs, and with
  // `removeBlanks` its spaces too.
  static std::vector<std::string> SplitLines(std::string_view text, bool removeBlanks);

  Table(std::string name, const std::vector<std::string>& lines);

  // The cell at a position of the last row with that key; nothing when there is no such row.
  std::optional<std::string> Cell(std::string_view key, size_t position) const;
  // Reads the row's first cells, one for each target. Without the row the targets stay as they are.
  void Read(std::string_view key, std::initializer_list<int*> targets, int min = kAnyValue) const;
  // The cells that are not empty, of every row with that key. There must be `minCount` of them.
  std::vector<std::string> Texts(std::string_view key, size_t minCount = 0) const;
  std::vector<int> Ints(std::string_view key, size_t minCount = 0, int min = kAnyValue) const;

  struct IntRow {
    std::string key;
    std::vector<int> values;
  };
  // Every row whose key contains `part`, in order.
  std::vector<IntRow> IntRowsContaining(std::string_view part, int min = kAnyValue) const;

  int ToInt(std::string_view key, std::string_view cell, int min = kAnyValue) const;
  [[noreturn]] void Fail(std::string_view key, std::string_view problem) const;

 private:
  // The key and the cells after it.
  using Row = std::vector<std::string>;

  std::vector<int> ToInts(std::string_view key, const std::vector<std::string>& cells,
                          int min) const;

  std::string name_;
  std::vector<Row> rows_;
};

}  // namespace plinkora::game
