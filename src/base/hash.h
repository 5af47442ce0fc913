// The string hash that seeds every stage and guards every stored value: FNV-1a over UTF-8, 31 bits kept.
#pragma once

#include <cstdint>
#include <string_view>

namespace sixfold {

// FNV-1a, 32 bits, over the bytes.
constexpr uint32_t Fnv1a32(std::string_view text) {
  uint32_t h = 2166136261u;
  for (unsigned char c : text) {
    h ^= c;
    h *= 16777619u;
  }
  return h;
}

// The game's string hash: FNV-1a with the sign bit cleared, so that it is a non-negative 32-bit integer.
constexpr int32_t StringHash(std::string_view text) { return int32_t(Fnv1a32(text) & 0x7FFFFFFFu); }

}  // namespace sixfold
