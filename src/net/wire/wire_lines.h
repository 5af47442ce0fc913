// Building and recognising the lines of the game-server protocol, for the client and the server alike.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "net/wire/msg_type.h"

namespace sixfold {

// The payload fields of a request or a reply, joined by "|". Each single-value field goes through CPC exactly
// once; fields that the caller joined on purpose go in raw.
class Fields {
 public:
  Fields& Text(std::string_view value);
  Fields& Raw(std::string_view joined);
  Fields& Int(int64_t value);
  const std::string& Str() const { return m_text; }
  bool Empty() const { return m_count == 0; }

 private:
  void Separate();
  std::string m_text;
  int m_count = 0;
};

// A request as the builders make it: the command, the empty check field and the payload ("m_l||0|10").
std::string RequestText(std::string_view command, const Fields& payload = {});

// A reply as the server sends it: the command, the check value over the payload, the payload.
std::string ReplyLine(std::string_view command, std::string_view payload, uint16_t connectionKey,
                      int32_t serverChunk);
// "MSG|n": a result that a waiting task sees. "ERR|n": a failure that ends the request.
std::string ResultLine(ServerCode code);
std::string ErrorLine(ServerCode code);

std::string GreetingLine(uint16_t connectionKey);
// The key of a greeting: a line longer than 7 characters that begins with "CHUNK|" and ends in a number from
// 0 to 65535. None for any other line, or for a greeting whose key is not such a number.
bool IsGreeting(std::string_view line);
std::optional<uint16_t> GreetingKey(std::string_view line);

// What a line from the server is, from the client's side.
enum class ServerLineKind { Greeting, Alert, Chat, Pvp, Error, Result, Reply };
struct ServerLine {
  ServerLineKind kind = ServerLineKind::Reply;
  // The text of a push; the whole line otherwise.
  std::string text;
  // For a greeting: its key, none when the key is not a number from 0 to 65535.
  std::optional<uint16_t> key;
};

// Sorts a received line. A line that repeats the outstanding command and carries a valid check value is the
// reply, whatever its text holds; otherwise the earliest push marker decides and the push text is all that
// follows it, so text inside a reply can neither hide the reply nor forge another push.
ServerLine ClassifyServerLine(std::string_view line, std::string_view outstandingCommand,
                              uint16_t connectionKey, int32_t serverChunk);

}  // namespace sixfold
