#include "ui/text/csv_table.h"

namespace sixfold {
namespace {

// Walks the text once, cell by cell; the state is where the reader stands.
class CsvReader {
 public:
  explicit CsvReader(std::string_view text) : m_text(text) {}

  TextTable Read() {
    while (m_pos < m_text.size()) ReadRow();
    return std::move(m_table);
  }

 private:
  bool AtLineEnd() const { return m_pos >= m_text.size() || m_text[m_pos] == '\n' || m_text[m_pos] == '\r'; }

  void ReadRow() {
    std::vector<std::string> row;
    if (AtLineEnd()) {  // an empty line: a row with no cells
      SkipOneLineEnd();
      m_table.push_back(std::move(row));
      return;
    }
    for (;;) {
      std::string cell;
      const bool rowEnded =
          (m_pos < m_text.size() && m_text[m_pos] == '"') ? ReadQuotedCell(cell) : ReadPlainCell(cell);
      if (row.size() < kMaxCellsPerRow) row.push_back(std::move(cell));
      if (rowEnded) break;
    }
    m_table.push_back(std::move(row));
  }

  // Answers whether the row ended with this cell; leaves the reader after the separator or the line end.
  bool ReadPlainCell(std::string& cell) {
    while (!AtLineEnd() && m_text[m_pos] != ',') cell += m_text[m_pos++];
    if (AtLineEnd()) {
      SkipOneLineEnd();
      return true;
    }
    ++m_pos;  // the comma: a line that ends with one ends with an empty cell
    return false;
  }

  bool ReadQuotedCell(std::string& cell) {
    ++m_pos;  // the opening quote
    while (m_pos < m_text.size()) {
      const char c = m_text[m_pos];
      if (c == '\r' || c == '\n') {
        SkipOneLineEnd();
        cell += "\r\n";
        continue;
      }
      ++m_pos;
      if (c != '"') {
        cell += c;
        continue;
      }
      if (m_pos < m_text.size() && m_text[m_pos] == '"') {  // a doubled quote is one quote
        cell += '"';
        ++m_pos;
        continue;
      }
      if (AtLineEnd()) {
        SkipOneLineEnd();
        return true;
      }
      if (m_text[m_pos] == ',') {
        ++m_pos;
        return false;
      }
      // Any other character after a quote: the quote is dropped and the cell stays quoted.
    }
    return true;  // the text ended inside the quotes
  }

  // Steps over one line end; CR LF counts as one.
  void SkipOneLineEnd() {
    if (m_pos >= m_text.size()) return;
    if (m_text[m_pos] == '\r') {
      ++m_pos;
      if (m_pos < m_text.size() && m_text[m_pos] == '\n') ++m_pos;
    } else if (m_text[m_pos] == '\n') {
      ++m_pos;
    }
  }

  std::string_view m_text;
  size_t m_pos = 0;
  TextTable m_table;
};

}  // namespace

TextTable ParseCsvTable(std::string_view text) { return CsvReader(text).Read(); }

}  // namespace sixfold
