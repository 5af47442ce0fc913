/*
 * Fetches a table's text together with the path it came from, and turns the problems found while
 * parsing into log lines that name this path.
 */
#include "platform/files/game_table.h"

#include "base/files.h"
#include "base/log.h"
#include "platform/files/file_io_manager.h"

namespace sixfold {

std::string TableProblem::Describe() const {
  // A problem in the third row reads "row 3: Id is not a whole number"; one of the whole text is
  // the reason alone.
  return row > 0 ? "row " + std::to_string(row) + ": " + reason : reason;
}

// The path pointer must not be null: it is written even without a text, and is empty when no data
// folder holds the table.
std::optional<std::string> ReadPersistentTable(std::string_view name, std::string* path) {
  fs::path found;
  auto text = FileIOManager::ReadPersistentTextFile(name, ".json", &found);
  *path = found.string();
  return text;
}

std::optional<std::string> ReadBuiltInTable(std::string_view name, std::string* path) {
  fs::path found;
  auto text = FileIOManager::ReadBuiltInTextFile(name, ".json", &found);
  *path = found.string();
  return text;
}

void ReportTableProblem(const std::string& path, const TableProblem& problem, bool fallingBack) {
  if (fallingBack)
    LogError("{}: {}; the built-in table serves", path, problem.Describe());
  else
    LogError("{}: {}; the table is left empty", path, problem.Describe());
}

void ReportLeftOutRows(const std::string& path, const TableProblem& problem) {
  for (const TableProblem& row : problem.leftOut)
    LogError("{}: {}; the row is left out", path, row.Describe());
  for (const TableProblem& row : problem.remarks) LogWarning("{}: {}", path, row.Describe());
}

}  // namespace sixfold
