/*
 * Parses a JSON text once and hands out light row views that point into the parsed tree. A read
 * that meets an unusable value notes it in the problem and returns a default, so a caller can read
 * a row's members in a run and check the problem once at the end. The views own nothing: a
 * TableRows that shares the tree has to stay alive as long as they are used.
 */
#include "platform/files/table_reader.h"

#include <nlohmann/json.hpp>

#include "base/text.h"

namespace sixfold {
namespace {
using Json = nlohmann::ordered_json;

// A row carries its node as an untyped pointer to keep the JSON library out of the header, so the
// pointer must come from a node of exactly this Json type.
const Json& Node(const void* node) { return *static_cast<const Json*>(node); }

// An empty reason stands for "no problem". Until a caller clears it, as ReadEachGoodRow does
// between rows, further problems are dropped.
void SetProblem(TableProblem& problem, int row, std::string_view key, std::string_view what) {
  if (!problem.reason.empty()) return;  // the first problem of a row is the one reported
  problem.row = row;
  problem.reason = std::string(key) + " " + std::string(what);
}

std::optional<double> NumberOf(const Json& value) {
  if (value.is_number()) return value.get<double>();
  if (value.is_string())
    if (const auto f = ParseFloat(value.get<std::string>())) return double(*f);
  return std::nullopt;
}

std::optional<int32_t> IntOf(const Json& value) {
  if (value.is_number_integer()) return value.get<int32_t>();
  if (value.is_string()) return ParseInt(value.get<std::string>());
  if (value.is_number_float()) {
    const double d = value.get<double>();
    // A number with a decimal point passes when it has no fraction: 3.0 reads as 3, while 3.5 is
    // refused.
    if (d == double(int32_t(d))) return int32_t(d);
  }
  return std::nullopt;
}
}  // namespace

// The row pointers lead into the tree beside them, so both live in one shared object and the tree
// must not change once they are collected.
struct TableRows::Impl {
  Json json;
  std::vector<const Json*> rows;
};

bool TableRow::Has(std::string_view key) const { return Node(m_node).contains(key); }

int32_t TableRow::Int(std::string_view key, TableProblem& problem) const {
  const Json& node = Node(m_node);
  const auto it = node.find(key);
  if (it == node.end()) return 0;
  if (const auto value = IntOf(*it)) return *value;
  SetProblem(problem, m_row, key, "is not a whole number");
  return 0;
}

float TableRow::Float(std::string_view key, TableProblem& problem) const {
  const Json& node = Node(m_node);
  const auto it = node.find(key);
  if (it == node.end()) return 0.f;
  if (const auto value = NumberOf(*it)) return float(*value);
  SetProblem(problem, m_row, key, "is not a number");
  return 0.f;
}

std::string TableRow::Text(std::string_view key, TableProblem& problem) const {
  const Json& node = Node(m_node);
  const auto it = node.find(key);
  if (it == node.end()) return "";
  if (it->is_string()) return it->get<std::string>();
  // A number comes back in its JSON spelling, so 7 reads as "7".
  if (it->is_number()) return it->dump();
  SetProblem(problem, m_row, key, "is not a text");
  return "";
}

std::vector<int32_t> TableRow::IntList(std::string_view key, TableProblem& problem) const {
  const Json& node = Node(m_node);
  const auto it = node.find(key);
  std::vector<int32_t> list;
  if (it == node.end()) return list;
  if (!it->is_array()) {
    SetProblem(problem, m_row, key, "is not a list");
    return list;
  }
  for (const Json& item : *it) {
    const auto value = IntOf(item);
    if (!value) {
      SetProblem(problem, m_row, key, "holds something that is not a whole number");
      // One bad element empties the whole list, so a caller never gets a part of it with shifted
      // positions.
      return {};
    }
    list.push_back(*value);
  }
  return list;
}

std::vector<TableRow> TableRow::Rows(std::string_view key) const {
  const Json& node = Node(m_node);
  const auto it = node.find(key);
  std::vector<TableRow> rows;
  if (it == node.end() || !it->is_array()) return rows;
  int n = 0;
  for (const Json& item : *it) {
    // Counted before the check, so a skipped element still uses up its number: in [{}, 5, {}] the
    // two rows are numbered 1 and 3.
    ++n;
    if (item.is_object()) rows.emplace_back(&item, n);
  }
  return rows;
}

std::optional<TableRows> TableRows::ParseArray(std::string_view text, TableProblem& problem) {
  auto impl = std::make_shared<Impl>();
  impl->json = Json::parse(text, nullptr, false);
  if (impl->json.is_discarded()) {
    problem = {0, "the text is not JSON"};
    return std::nullopt;
  }
  if (!impl->json.is_array()) {
    problem = {0, "the text is not a list of rows"};
    return std::nullopt;
  }
  int n = 0;
  for (const Json& item : impl->json) {
    ++n;
    // Unlike in Rows, one element that is no object refuses the whole text. That keeps positions
    // in the row list equal to those in the array, which the numbering in operator[] relies on.
    if (!item.is_object()) {
      problem = {n, "is not an object"};
      return std::nullopt;
    }
    impl->rows.push_back(&item);
  }
  TableRows rows;
  rows.m_impl = std::move(impl);
  return rows;
}

std::optional<TableRows> TableRows::ParseObject(std::string_view text, TableProblem& problem) {
  auto impl = std::make_shared<Impl>();
  impl->json = Json::parse(text, nullptr, false);
  if (impl->json.is_discarded() || !impl->json.is_object()) {
    problem = {0, "the text is not a JSON object"};
    return std::nullopt;
  }
  // The top-level object is its own single row and gets the number 1.
  impl->rows.push_back(&impl->json);
  TableRows rows;
  rows.m_impl = std::move(impl);
  return rows;
}

size_t TableRows::size() const { return m_impl->rows.size(); }
// The index is not checked and must be below size(); index 0 gives row number 1.
TableRow TableRows::operator[](size_t i) const { return TableRow(m_impl->rows[i], int(i) + 1); }

}  // namespace sixfold
