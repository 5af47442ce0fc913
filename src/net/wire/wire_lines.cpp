/*
 * Builds the text lines of the protocol and sorts received ones. Fields gathers a payload that
 * RequestText or ReplyLine puts behind a command. On receipt, ClassifyServerLine tests in a fixed
 * order: greeting, checked reply, push marker, then the first token. The outcome depends on that
 * order, because a reply's payload may itself contain the text of a push marker.
 */
#include "net/wire/wire_lines.h"

#include <fmt/format.h>

#include <array>

#include "net/wire/check_value.h"
#include "net/wire/msg_paser.h"

namespace sixfold {

// The count decides, not the text, so an empty first field still holds its place: Raw("") followed
// by Int(5) gives "|5". Raw("0|10") counts as one field here.
void Fields::Separate() {
  if (m_count++ > 0) m_text += '|';
}

Fields& Fields::Text(std::string_view value) {
  Separate();
  m_text += CPC(value);
  return *this;
}

Fields& Fields::Raw(std::string_view joined) {
  Separate();
  m_text += joined;
  return *this;
}

Fields& Fields::Int(int64_t value) {
  Separate();
  m_text += fmt::format("{}", value);
  return *this;
}

std::string RequestText(std::string_view command, const Fields& payload) {
  return fmt::format("{}||{}", command, payload.Str());
}

std::string ReplyLine(std::string_view command, std::string_view payload, uint16_t connectionKey,
                      int32_t serverChunk) {
  return fmt::format("{}|{}|{}", command, CheckValue(connectionKey, serverChunk, payload), payload);
}

std::string ResultLine(ServerCode code) { return fmt::format("MSG|{}", int32_t(code)); }
std::string ErrorLine(ServerCode code) { return fmt::format("ERR|{}", int32_t(code)); }

std::string GreetingLine(uint16_t connectionKey) { return fmt::format("CHUNK|{}", connectionKey); }

bool IsGreeting(std::string_view line) { return line.size() > 7 && line.substr(0, 6) == "CHUNK|"; }

std::optional<uint16_t> GreetingKey(std::string_view line) {
  if (!IsGreeting(line)) return std::nullopt;
  return ParseCheckField(line.substr(6));
}

namespace {

struct Marker {
  std::string_view text;
  ServerLineKind kind;
};
constexpr std::array<Marker, 3> kPushMarkers{
    {{"ALERT|", ServerLineKind::Alert}, {"CHAT|", ServerLineKind::Chat}, {"PVP_M|", ServerLineKind::Pvp}}};

bool IsCheckedReplyTo(std::string_view line, std::string_view command, uint16_t key, int32_t chunk) {
  // With no request outstanding nothing can be its reply, so an empty command must not be compared
  // with the line's own.
  if (command.empty()) return false;
  const auto parts = SplitCheckedLine(line);
  return parts && parts->command == command && CheckMatches(*parts, key, chunk);
}

}  // namespace

ServerLine ClassifyServerLine(std::string_view line, std::string_view outstandingCommand,
                              uint16_t connectionKey, int32_t serverChunk) {
  if (IsGreeting(line)) return {ServerLineKind::Greeting, std::string(line), GreetingKey(line)};
  if (IsCheckedReplyTo(line, outstandingCommand, connectionKey, serverChunk))
    return {ServerLineKind::Reply, std::string(line), std::nullopt};
  size_t earliest = std::string_view::npos;
  const Marker* found = nullptr;
  for (const Marker& marker : kPushMarkers) {
    const size_t at = line.find(marker.text);
    // A marker that is absent gives npos, the largest size_t, so it can never pass this test. For
    // "CHAT|ALERT|x", ALERT is found at 5 and then CHAT at 0; CHAT wins and the push text is
    // "ALERT|x".
    if (at < earliest) {
      earliest = at;
      found = &marker;
    }
  }
  if (found) return {found->kind, std::string(line.substr(earliest + found->text.size())), std::nullopt};
  // No marker was found, so the first token decides. Whatever is neither ERR nor MSG counts as a
  // reply, even though its check value did not match.
  MSG_paser parser(line);
  const std::string command = parser.NextToken();
  if (command == "ERR") return {ServerLineKind::Error, std::string(line), std::nullopt};
  if (command == "MSG") return {ServerLineKind::Result, std::string(line), std::nullopt};
  return {ServerLineKind::Reply, std::string(line), std::nullopt};
}

}  // namespace sixfold
