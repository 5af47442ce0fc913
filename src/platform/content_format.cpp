/*
 * Writes one text as a header, a string record and an end byte, and reads that layout back
 * strictly. Numbers are 32-bit with the lowest byte first, and the text length takes a variable
 * number of bytes. Reader moves forward through the bytes and answers none when they run out,
 * which the parser turns into a failed read.
 */
#include "platform/content_format.h"

#include <cstdint>

namespace sixfold {

namespace {

constexpr uint8_t kHeaderRecord = 0, kStringRecord = 6, kEndRecord = 11;

void PutInt32(std::string& out, int32_t value) {
  const auto v = static_cast<uint32_t>(value);
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

struct Reader {
  std::string_view bytes;
  size_t pos = 0;
  std::optional<uint8_t> Byte() {
    if (pos >= bytes.size()) return std::nullopt;
    return static_cast<uint8_t>(bytes[pos++]);
  }
  std::optional<int32_t> Int32() {
    // pos never passes the size, so the subtraction cannot wrap. A failed read leaves pos where it
    // was.
    if (bytes.size() - pos < 4) return std::nullopt;
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= uint32_t(static_cast<uint8_t>(bytes[pos + i])) << (8 * i);
    pos += 4;
    return static_cast<int32_t>(v);
  }
  // The length in 7-bit groups, lowest first; at most five groups for a 31-bit length.
  std::optional<size_t> Length() {
    size_t value = 0;
    for (int shift = 0; shift < 35; shift += 7) {
      const auto b = Byte();
      if (!b) return std::nullopt;
      value |= size_t(*b & 0x7f) << shift;
      if (!(*b & 0x80)) return value <= 0x7fffffff ? std::optional(value) : std::nullopt;
    }
    return std::nullopt;
  }
};

}  // namespace

std::string SerializeContentText(std::string_view text) {
  std::string out;
  out.push_back(static_cast<char>(kHeaderRecord));
  PutInt32(out, 1);   // root object id
  PutInt32(out, -1);  // header id
  PutInt32(out, 1);   // major version
  PutInt32(out, 0);   // minor version
  out.push_back(static_cast<char>(kStringRecord));
  PutInt32(out, 1);  // the string's object id
  size_t length = text.size();
  // Seven bits per byte, lowest first, with the top bit set while more follow: 300 is written as
  // AC 02. The loop body runs at least once, so an empty text still gets its zero length byte.
  do {
    uint8_t group = length & 0x7f;
    length >>= 7;
    if (length) group |= 0x80;
    out.push_back(static_cast<char>(group));
  } while (length);
  out.append(text);
  out.push_back(static_cast<char>(kEndRecord));
  return out;
}

std::optional<std::string> DeserializeContentText(std::string_view bytes) {
  Reader r{bytes};
  if (r.Byte() != kHeaderRecord) return std::nullopt;
  const auto root = r.Int32(), header = r.Int32(), major = r.Int32(), minor = r.Int32();
  // Checking minor covers the reads before it: once fewer than four bytes remain, each later Int32
  // fails too.
  if (!minor || major != 1 || *minor != 0 || !header) return std::nullopt;
  if (r.Byte() != kStringRecord) return std::nullopt;
  const auto id = r.Int32();
  // The string must be the root object; the id may be any number as long as both agree.
  if (!id || id != root) return std::nullopt;
  const auto length = r.Length();
  // The extra one is the end byte, so both a cut-off file and one with trailing bytes are refused
  // before the text is copied.
  if (!length || bytes.size() - r.pos != *length + 1) return std::nullopt;
  std::string text(bytes.substr(r.pos, *length));
  r.pos += *length;
  if (r.Byte() != kEndRecord) return std::nullopt;
  return text;
}

}  // namespace sixfold
