/*
 * Settles the client's language from the player's stored selection, or from the system language
 * when there is none. One static table serves lookups in both directions, by name and by code.
 * Both scan from the top and take the first match, so the order of the rows matters wherever a
 * code occurs twice.
 */
#include "net/store/language_codes.h"

#include "base/text.h"

namespace sixfold {

const std::vector<std::pair<std::string_view, std::string_view>>& LanguageCodes::LANG_TABLE() {
  // "English" has to stand before "Unknown": both carry "en", and a search by code must find the
  // real name first.
  static const std::vector<std::pair<std::string_view, std::string_view>> table = {
      {"Korean", "ko"},
      {"Portuguese", "pt"},
      {"Spanish", "es"},
      {"German", "de"},
      {"Russian", "ru"},
      {"Arabic", "ar"},
      {"French", "fr"},
      {"Indonesian", "id"},
      {"Italian", "it"},
      {"Chinese", "zh_cn"},
      {"ChineseSimplified", "zh_cn"},
      {"ChineseTraditional", "zh_tw"},
      {"Japanese", "ja"},
      {"Vietnamese", "vi"},
      {"Thai", "th"},
      {"Afrikaans", "af"},
      {"Basque", "eu"},
      {"Belarusian", "be"},
      {"Bulgarian", "bg"},
      {"Catalan", "ca"},
      {"Czech", "cs"},
      {"Danish", "da"},
      {"Dutch", "nl"},
      {"Estonian", "et"},
      {"Faroese", "fo"},
      {"Finnish", "fi"},
      {"Greek", "el"},
      {"Hebrew", "he"},
      {"Icelandic", "is"},
      {"Latvian", "lv"},
      {"Lithuanian", "lt"},
      {"Norwegian", "no"},
      {"Polish", "pl"},
      {"Romanian", "ro"},
      {"SerboCroatian", "hr"},
      {"Slovak", "sk"},
      {"Slovenian", "sl"},
      {"Swedish", "sv"},
      {"Turkish", "tr"},
      {"Ukrainian", "uk"},
      {"Hungarian", "hu"},
      {"English", "en"},
      {"Unknown", "en"},
  };
  return table;
}

std::string_view LanguageCodes::CodeOfSystemLanguage(std::string_view systemLanguage) {
  for (const auto& [name, code] : LANG_TABLE())
    if (name == systemLanguage) return code;
  return "en";
}

std::string_view LanguageCodes::SystemLanguageOfCode(std::string_view code) {
  // Both spellings of a code meet here: "pt-BR" becomes "pt_br", is cut to "pt" below and gives
  // "Portuguese".
  const std::string lower = ReplaceAll(ToLower(code), "-", "_");
  if (lower == "zh_tw" || lower == "zh_hk" || lower == "zh_hant") return "ChineseTraditional";
  // Chinese is settled before the table, whose entries are "zh_cn" and "zh_tw": the bare "zh" left
  // by the cut below would match neither.
  if (StartsWith(lower, "zh")) return "ChineseSimplified";
  const std::string_view base = std::string_view(lower).substr(0, lower.find('_'));
  for (const auto& [name, entry] : LANG_TABLE())
    if (entry == base) return name;
  return "Unknown";
}

LanguageCodes LanguageCodes::Choose(const GuardedStore& store, std::string_view systemLanguage) {
  LanguageCodes codes;
  codes.m_LANG = ToLower(store.LoadText("SELECT_LANG", ""));
  codes.m_FLAG = ToLower(store.LoadText("SELECT_FLAG", "none"));
  // A selection stored as empty text counts as none. The flag has no such step and stays "none",
  // whatever the system language is.
  if (codes.m_LANG.empty()) codes.m_LANG = std::string(CodeOfSystemLanguage(systemLanguage));
  return codes;
}

}  // namespace sixfold
