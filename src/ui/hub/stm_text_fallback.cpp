// Until the text tables land: translation answers the source text.
#include "ui/hub/stm.h"

namespace sixfold {

// No table is loaded here, so the lookups answer the values for nothing found: null, an empty
// string, 0, or row -1.
const TextTable* STM::Table_Load(const std::string&) { return nullptr; }
std::string STM::Table_Text(const std::string&, int, int) { return {}; }
int32_t STM::Table_Num(const std::string&, int, int) { return 0; }
int32_t STM::Table_FindRow(const std::string&, int, std::string_view) { return -1; }
int32_t STM::Table_MaxRow(const std::string&) { return 0; }
// Column 1 is EN in TABLE_LANG_X, whatever SetLang_X has stored.
int32_t STM::Lang_X() { return 1; }
std::string STM::Trans(std::string_view source) { return std::string(source); }
std::string STM::Invert_ArabicText(std::string_view text) { return std::string(text); }

}  // namespace sixfold
