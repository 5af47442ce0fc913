/*
 * Takes apart the mail fields for both the list and the detail popup, and decides which link
 * addresses may be used. The functions share no state and return copies, so a result may outlive
 * the text it was read from. Text that does not fit falls back to ITEM, the whole field, a skipped
 * entry or no address.
 */
#include "community/mail/mail_text.h"

#include <algorithm>
#include <cctype>

#include "base/text.h"

namespace sixfold {

MailKind KindOfTitleField(std::string_view field) {
  const std::string letter = Split(field, ':').front();
  if (letter == "v") return MailKind::VISIT;
  if (letter == "m") return MailKind::MSG;
  return MailKind::ITEM;
}

bool HasKindLetter(std::string_view field) {
  const std::vector<std::string> parts = Split(field, ':');
  return parts.size() >= 2 && (parts[0] == "i" || parts[0] == "m" || parts[0] == "v");
}

// Whatever stands before the colon is dropped, known kind letter or not: "x:Hello" gives "Hello".
std::string TitleOfField(std::string_view field) {
  const std::vector<std::string> parts = Split(field, ':');
  return parts.size() >= 2 ? parts[1] : std::string(field);
}

std::vector<std::pair<std::string, std::string>> ParseAttachments(std::string_view text) {
  std::string clean;
  for (char c : text)
    if (c != '\r' && c != '\n') clean += c;
  // A view into clean, which must stay alive and unchanged while t is used.
  std::string_view t = Trim(clean);
  while (!t.empty() && t.front() == ',') t.remove_prefix(1);
  while (!t.empty() && t.back() == ',') t.remove_suffix(1);
  std::vector<std::pair<std::string, std::string>> entries;
  for (const std::string& raw : Split(t, ',')) {
    const std::string_view entry = Trim(raw);
    if (entry.empty()) continue;
    const std::vector<std::string> parts = Split(entry, ':');
    const std::string key(Trim(parts[0]));
    const std::string value = parts.size() > 1 ? std::string(Trim(parts[1])) : "";
    if (key.empty()) continue;
    // From "gold:100, gem:5,,gold:7" come gold 100 and gem 5; the later gold is dropped.
    if (std::none_of(entries.begin(), entries.end(), [&](const auto& e) { return e.first == key; }))
      entries.push_back({key, value});
  }
  return entries;
}

// Any key that reads as an integer counts as an item id; the amount is not looked at.
bool HoldsGoods(std::string_view attach) {
  for (const auto& [key, value] : ParseAttachments(attach))
    if (key == "gold" || key == "gem" || key == "heart" || ParseInt(key)) return true;
  return false;
}

std::optional<std::string> MailLinkAddress(std::string_view value) {
  const std::string_view v = Trim(value);
  if (v.empty()) return std::nullopt;
  for (char c : v)
    if (std::iscntrl(static_cast<unsigned char>(c)) || c == ' ') return std::nullopt;
  // The lower-case copy serves the tests only: the result keeps the letters as written, since a
  // path may depend on case.
  std::string lower(v);
  for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
  if (lower.starts_with("http://") || lower.starts_with("https://")) return std::string(v);
  // A value that names another scheme ("javascript:", "file:", "intent://") is no web page.
  const size_t colon = lower.find(':'), slash = lower.find('/');
  // A colon behind the first slash belongs to the path: "host/a:b" passes, "mailto:x" does not.
  if (colon != std::string::npos && (slash == std::string::npos || colon < slash)) {
    // "host:port/path" is still a host: digits follow the colon.
    const bool port = colon + 1 < lower.size() && std::isdigit(static_cast<unsigned char>(lower[colon + 1]));
    if (!port) return std::nullopt;
  }
  return "http://" + std::string(v);
}

}  // namespace sixfold
