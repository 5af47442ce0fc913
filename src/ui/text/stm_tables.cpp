// The hub's text tables and translation: tables read once and kept, cells by column and row, and the look-up
// of a Korean source text in the "lang" table.
#include <algorithm>
#include <array>
#include <stdexcept>

#include "base/files.h"
#include "base/language.h"
#include "base/log.h"
#include "base/text.h"
#include "ui/hub/stm.h"
#include "ui/text/csv_table.h"
#include "widgets/label.h"

namespace sixfold {
namespace {

constexpr std::array<std::string_view, size_t(TABLE_LANG_X::COUNT)> kLanguageNames = {
    "KO", "EN", "JA", "ZH_CN", "ZH_TW", "PT", "ES", "DE", "RU", "AR", "FR", "ID", "IT", "VI", "HI", "TH"};

std::string ToUpper(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return out;
}

// Quoted cells keep their line breaks as CR LF, so a source text matches whichever line ends it was written
// with.
std::string NormaliseLineEnds(std::string_view value) {
  std::string out;
  out.reserve(value.size());
  for (char c : value) {
    if (c == '\r') continue;
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

const TextTable& LoadedTable(STM& hub, const std::string& name) {
  const TextTable* table = hub.Table_Load(name);
  if (!table) throw std::runtime_error("the table " + name + " is not available");
  return *table;
}

bool IsArabic(char32_t c) { return c >= 0x0600 && c <= 0x06FF; }

}  // namespace

const TextTable* STM::Table_Load(const std::string& name) {
  if (auto it = Dic_DataTable.find(name); it != Dic_DataTable.end()) {
    if (it->second) return it->second.get();
    Dic_DataTable.erase(it);
  }
  const fs::path path = FindAsset("table/" + name + ".u8csv");
  const auto text = ReadFile(path);
  if (!text) {
    LogError("TableLoad 에러 : cannot read {}", path.string());
    return nullptr;
  }
  auto table = std::make_unique<TextTable>(ParseCsvTable(*text));
  return (Dic_DataTable[name] = std::move(table)).get();
}

std::string STM::Table_Text(const std::string& name, int x, int y) {
  const TextTable& table = LoadedTable(*this, name);
  if (y < 0 || size_t(y) >= table.size()) throw std::out_of_range(fmt::format("{}: no row {}", name, y));
  const auto& row = table[size_t(y)];
  if (x < 0 || size_t(x) >= row.size())
    throw std::out_of_range(fmt::format("{}: row {} has no column {}", name, y, x));
  return row[size_t(x)];
}

int32_t STM::Table_Num(const std::string& name, int x, int y) {
  const std::string cell = Table_Text(name, x, y);
  const auto number = ParseInt(cell);
  if (!number)
    throw std::invalid_argument(fmt::format("{}: cell {},{} is not a number: {}", name, x, y, cell));
  return *number;
}

int32_t STM::Table_FindRow(const std::string& name, int x, std::string_view value) {
  const TextTable& table = LoadedTable(*this, name);
  if (x < 0) throw std::out_of_range(fmt::format("{}: no column {}", name, x));
  const std::string wanted = NormaliseLineEnds(value);
  for (size_t y = 0; y < table.size(); ++y) {
    const auto& row = table[y];
    // A blank or short row has no such cell, so it cannot match.
    if (size_t(x) < row.size() && row[size_t(x)] == wanted) return int32_t(y);
  }
  return -1;
}

int32_t STM::Table_MaxRow(const std::string& name) { return int32_t(LoadedTable(*this, name).size()); }

int32_t STM::Lang_X() {
  if (m_lang_x != -1) return m_lang_x;
  m_lang_x = int32_t(TABLE_LANG_X::EN);
  const std::string code = ToUpper(CurrentLanguage());
  for (size_t i = 0; i < kLanguageNames.size(); ++i)
    if (kLanguageNames[i] == code) m_lang_x = int32_t(i);
  // Labels follow the script conventions of the column they show ("zh-cn" is Pango's spelling).
  Label::language = ReplaceAll(ToLower(kLanguageNames[size_t(m_lang_x)]), "_", "-");
  Label::shownText = [](const std::string& text) { return STM::I().Trans(text); };
  return m_lang_x;
}

std::string STM::Trans(std::string_view source) {
  if (source.empty()) return {};
  try {
    const int32_t row = Table_FindRow("lang", 0, source);
    if (row < 0) return std::string(source);
    // Labels shape and order right-to-left text themselves, so the cell goes out in reading order.
    return Table_Text("lang", Lang_X(), row);
  } catch (const std::exception& error) {
    LogError("Localization 에러:{}", error.what());
    return std::string(source);
  }
}

std::string STM::Invert_ArabicText(std::string_view text) {
  std::u32string units = DecodeUtf8(text);
  bool any = false;
  for (size_t start = 0; start < units.size();) {
    if (!IsArabic(units[start])) {
      ++start;
      continue;
    }
    size_t end = start;
    while (end < units.size() && IsArabic(units[end])) ++end;
    if (end - start >= 2) {
      std::reverse(units.begin() + std::ptrdiff_t(start), units.begin() + std::ptrdiff_t(end));
      any = true;
    }
    start = end;
  }
  return any ? EncodeUtf8(units) : std::string(text);
}

}  // namespace sixfold
