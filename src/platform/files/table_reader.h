// Reading the rows of a JSON table without exposing the JSON library: typed members, numbers also as strings.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/files/game_table.h"

namespace sixfold {

// One object of a table. A missing member reads as its default (0, 0.0, "", empty); a member that is present
// but cannot be read sets the row's problem.
class TableRow {
 public:
  explicit TableRow(const void* node, int row) : m_node(node), m_row(row) {}
  bool Has(std::string_view key) const;
  int32_t Int(std::string_view key, TableProblem& problem) const;
  float Float(std::string_view key, TableProblem& problem) const;
  std::string Text(std::string_view key, TableProblem& problem) const;
  std::vector<int32_t> IntList(std::string_view key, TableProblem& problem) const;
  // The member as a list of rows (e.g. "QuestInfos"); empty when missing or not an array.
  std::vector<TableRow> Rows(std::string_view key) const;
  int RowNumber() const { return m_row; }

 private:
  const void* m_node;
  int m_row;
};

// A parsed JSON text whose top level is an array of objects (or one object, see AsObject).
class TableRows {
 public:
  // Refuses a text that is no JSON array of objects, with the reason.
  static std::optional<TableRows> ParseArray(std::string_view text, TableProblem& problem);
  // A text whose top level is one object, read as a single row.
  static std::optional<TableRows> ParseObject(std::string_view text, TableProblem& problem);
  size_t size() const;
  TableRow operator[](size_t i) const;

 private:
  struct Impl;
  std::shared_ptr<const Impl> m_impl;
};

// Reads each row of a JSON array of objects into an entry with `read(row, entry, earlier)`, where `earlier`
// holds the entries read so far; answers none at the first problem that the reads note.
template <typename Entry, typename Read>
std::optional<std::vector<Entry>> ReadEachRow(std::string_view text, TableProblem& problem, Read read) {
  const auto rows = TableRows::ParseArray(text, problem);
  if (!rows) return std::nullopt;
  std::vector<Entry> table;
  for (size_t i = 0; i < rows->size(); ++i) {
    Entry entry;
    read((*rows)[i], entry, std::as_const(table));
    if (!problem.reason.empty()) return std::nullopt;
    table.push_back(std::move(entry));
  }
  return table;
}

// As ReadEachRow, for a table whose rows stand alone: a row with a problem is left out and noted in
// `problem.leftOut`, and the others serve. A table left with no row at all is refused.
template <typename Entry, typename Read>
std::optional<std::vector<Entry>> ReadEachGoodRow(std::string_view text, TableProblem& problem, Read read) {
  const auto rows = TableRows::ParseArray(text, problem);
  if (!rows) return std::nullopt;
  std::vector<Entry> table;
  std::vector<TableProblem> leftOut;
  for (size_t i = 0; i < rows->size(); ++i) {
    Entry entry;
    read((*rows)[i], entry, std::as_const(table));
    if (!problem.reason.empty()) {
      leftOut.emplace_back(std::exchange(problem.row, 0), std::exchange(problem.reason, {}));
      continue;
    }
    table.push_back(std::move(entry));
  }
  problem.leftOut = std::move(leftOut);
  if (table.empty()) {
    problem.reason = rows->size() ? "no row can serve" : "there is no row";
    return std::nullopt;
  }
  return table;
}

}  // namespace sixfold
