// The language and flag codes of the client: the player's stored choice, else the system language
//.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "net/store/guarded_store.h"

namespace sixfold {

struct LanguageCodes {
  std::string m_LANG;  // lower case, e.g. "en", "zh_cn"
  std::string m_FLAG;  // lower case, "none" until one is chosen

  // The 43 entries of LANG_TABLE: system language name (as the platform names it) to code.
  static const std::vector<std::pair<std::string_view, std::string_view>>& LANG_TABLE();
  // The code of a system language; "en" for one outside the table.
  static std::string_view CodeOfSystemLanguage(std::string_view systemLanguage);
  // The desktop gives the system language as a code ("en", "zh_cn", "pt_BR"): its name in the table, or
  // "Unknown".
  static std::string_view SystemLanguageOfCode(std::string_view code);
  // Steps 1 to 3 of the construction of Net_ST: the stored "SELECT_LANG" and "SELECT_FLAG", else the
  // system's.
  static LanguageCodes Choose(const GuardedStore& store, std::string_view systemLanguage);
};

}  // namespace sixfold
