// Loading of the game data tables: the copy in the data folder when it passes its checks, else the built-in
// one.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sixfold {

// Why a table text was refused: the 1-based row (array element), 0 for the whole text, and the reason. A
// table whose rows stand alone leaves a bad row out instead, and notes it in `leftOut`; a row that serves
// with a remark (e.g. a chapter without a class) is noted in `remarks`.
struct TableProblem {
  TableProblem() = default;
  TableProblem(int atRow, std::string why) : row(atRow), reason(std::move(why)) {}
  int row = 0;
  std::string reason;
  std::vector<TableProblem> leftOut;
  std::vector<TableProblem> remarks;
  std::string Describe() const;
};

// Reads the text of a table by name (e.g. "Chapter") from the data folder or the built-in assets.
std::optional<std::string> ReadPersistentTable(std::string_view name, std::string* path);
std::optional<std::string> ReadBuiltInTable(std::string_view name, std::string* path);
void ReportTableProblem(const std::string& path, const TableProblem& problem, bool fallingBack);
// Reports each row left out and each remark, one line each.
void ReportLeftOutRows(const std::string& path, const TableProblem& problem);

// The one rule of every game data table: parses the persistent copy; when it is missing or refused (reported
// with file, row and reason), the built-in one serves. Each row left out is reported alone. When neither
// passes, answers an empty table.
template <typename T>
T LoadGameTable(std::string_view name,
                const std::function<std::optional<T>(std::string_view, TableProblem&)>& parse) {
  std::string path;
  // One copy's text: its table, or none after its problem was reported.
  const auto attempt = [&](const std::string& text, bool fallingBack) {
    TableProblem problem;
    auto table = parse(text, problem);
    ReportLeftOutRows(path, problem);
    if (!table) ReportTableProblem(path, problem, fallingBack);
    return table;
  };
  if (const auto text = ReadPersistentTable(name, &path))
    if (auto table = attempt(*text, true)) return std::move(*table);
  if (const auto text = ReadBuiltInTable(name, &path)) {
    if (auto table = attempt(*text, false)) return std::move(*table);
  } else {
    ReportTableProblem(path, {0, "the file is missing"}, false);
  }
  return T{};
}

}  // namespace sixfold
