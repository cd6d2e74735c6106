/*
 * Cuts a table's text into rows of cells and answers lookups by key, as text or as checked
 * integers. SplitLines makes the lines and the constructor cuts them at commas; after that the
 * rows never change. The integer readers all convert through ToInt, and every check made here ends
 * in Fail, which throws with the table's name and the row's key.
 */
#include "game/board/tables/table.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include <fmt/format.h>

#include "platform/core/strings.h"

namespace plinkora::game {
namespace {

// Starts after the key, so the row must have at least one cell.
void AppendFilledCells(const std::vector<std::string>& row, std::vector<std::string>& cells) {
  std::copy_if(row.begin() + 1, row.end(), std::back_inserter(cells),
               [](const std::string& cell) { return !cell.empty(); });
}

}  // namespace

std::vector<std::string> Table::SplitLines(std::string_view text, bool removeBlanks) {
  std::vector<std::string> lines = Split(text, "\r");
  // With "a,1\r\nb,2" the second piece is "\nb,2". Unless its line feed goes, its key would not
  // equal "b".
  for (size_t i = 1; i < lines.size(); ++i) {
    std::erase_if(lines[i], [removeBlanks](char each) {
      return each == '\n' || each == '\t' || (removeBlanks && each == ' ');
    });
  }
  return lines;
}

Table::Table(std::string name, const std::vector<std::string>& lines) : name_(std::move(name)) {
  for (const std::string& line : lines) rows_.push_back(Split(line, ","));
}

std::optional<std::string> Table::Cell(std::string_view key, size_t position) const {
  // Searching from the end lets the last of several rows with one key win, whereas Texts joins
  // them all.
  const auto row =
      std::find_if(rows_.rbegin(), rows_.rend(), [key](const Row& each) { return each[0] == key; });
  if (row == rows_.rend()) return std::nullopt;
  // Position 0 is the key itself. A row that exists but is too short is an error, unlike a row
  // that is absent.
  if (position >= row->size()) Fail(key, fmt::format("cell {} is missing", position));
  return (*row)[position];
}

void Table::Read(std::string_view key, std::initializer_list<int*> targets, int min) const {
  size_t position = 0;
  for (int* target : targets) {
    // The position is raised before use, so the row "k,3,4" gives 3 to the first target and 4 to
    // the second. Targets filled before a bad cell keep their new values when it throws.
    if (const auto cell = Cell(key, ++position)) *target = ToInt(key, *cell, min);
  }
}

std::vector<std::string> Table::Texts(std::string_view key, size_t minCount) const {
  std::vector<std::string> cells;
  for (const Row& row : rows_) {
    if (row[0] == key) AppendFilledCells(row, cells);
  }
  // Empty cells are gone by now: "k,5,,7" counts as two values. An absent key counts as none,
  // which passes only when `minCount` is 0.
  if (cells.size() < minCount) {
    Fail(key, fmt::format("has {} values but needs {}", cells.size(), minCount));
  }
  return cells;
}

std::vector<int> Table::Ints(std::string_view key, size_t minCount, int min) const {
  return ToInts(key, Texts(key, minCount), min);
}

// A matching row without filled cells still gives an entry, with no values.
std::vector<Table::IntRow> Table::IntRowsContaining(std::string_view part, int min) const {
  std::vector<IntRow> found;
  for (const Row& row : rows_) {
    if (row[0].find(part) == std::string::npos) continue;
    std::vector<std::string> cells;
    AppendFilledCells(row, cells);
    found.push_back({row[0], ToInts(row[0], cells, min)});
  }
  return found;
}

int Table::ToInt(std::string_view key, std::string_view cell, int min) const {
  const std::optional<int> value = ParseNumber<int>(cell);
  if (!value) Fail(key, fmt::format("\"{}\" is not an integer", cell));
  // The minimum itself is allowed, and kAnyValue, the lowest int, lets every value pass.
  if (*value < min) Fail(key, fmt::format("{} is less than {}", *value, min));
  return *value;
}

void Table::Fail(std::string_view key, std::string_view problem) const {
  throw TableError(fmt::format("table \"{}\", row \"{}\": {}", name_, key, problem));
}

std::vector<int> Table::ToInts(std::string_view key, const std::vector<std::string>& cells,
                               int min) const {
  std::vector<int> values;
  values.reserve(cells.size());
  for (const std::string& cell : cells) values.push_back(ToInt(key, cell, min));
  return values;
}

}  // namespace plinkora::game
