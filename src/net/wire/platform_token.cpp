/*
 * Derives an account's id from its token by hashing, so a claimed id can be checked by deriving it
 * again.
 */
#include "net/wire/platform_token.h"

#include <openssl/evp.h>

#include <array>

#include <fmt/format.h>

namespace sixfold {

std::string PlatformIdOfToken(std::string_view token) {
  if (token.empty()) return "";
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int size = 0;
  if (EVP_Digest(token.data(), token.size(), digest.data(), &size, EVP_sha256(), nullptr) != 1 || size < 12)
    return "";
  std::string id = "p";
  for (unsigned int i = 0; i < 12; ++i) id += fmt::format("{:02x}", digest[i]);
  return id;
}

bool PlatformTokenMatches(std::string_view id, std::string_view token) {
  const std::string expected = PlatformIdOfToken(token);
  // An empty token or a failed digest gives an empty id, which must not match an id that is empty
  // too.
  return !expected.empty() && expected == id;
}

}  // namespace sixfold
