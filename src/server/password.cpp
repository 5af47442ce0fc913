/*
 * Passwords are turned into PBKDF2 hashes with SHA-256, stored as one text that carries its own
 * round count and salt. HashPassword draws a salt and VerifyPassword reads it back, and both go
 * through Derive, so equal inputs give equal hex.
 */
#include "server/password.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <stdexcept>

#include "base/text.h"

namespace sixfold {

namespace {

constexpr size_t kSaltBytes = 16;
constexpr size_t kHashBytes = 32;

std::string Hex(const unsigned char* bytes, size_t count) {
  std::string out;
  for (size_t i = 0; i < count; ++i) out += fmt::format("{:02x}", bytes[i]);
  return out;
}

// The salt goes in as its hex text, not as the decoded bytes. Both callers rely on this; decoding
// it in one place would make stored hashes fail to match.
std::string Derive(std::string_view password, const std::string& salt, int iterations) {
  std::array<unsigned char, kHashBytes> hash{};
  if (PKCS5_PBKDF2_HMAC(password.data(), int(password.size()),
                        reinterpret_cast<const unsigned char*>(salt.data()), int(salt.size()), iterations,
                        EVP_sha256(), int(hash.size()), hash.data()) != 1)
    throw std::runtime_error("password hashing failed");
  return Hex(hash.data(), hash.size());
}

}  // namespace

std::string HashPassword(std::string_view password, int iterations) {
  std::array<unsigned char, kSaltBytes> salt{};
  // Without random bytes it throws, rather than hash with the zeroed salt.
  if (RAND_bytes(salt.data(), int(salt.size())) != 1) throw std::runtime_error("no random salt");
  const std::string saltHex = Hex(salt.data(), salt.size());
  return fmt::format("pbkdf2-sha256${}${}${}", iterations, saltHex, Derive(password, saltHex, iterations));
}

bool VerifyPassword(std::string_view password, std::string_view stored) {
  const std::vector<std::string> parts = Split(stored, '$');
  if (parts.size() != 4 || parts[0] != "pbkdf2-sha256") return false;
  // The round count comes from the stored text, so hashes made with another setting still verify.
  const auto iterations = ParseInt(parts[1]);
  if (!iterations || *iterations < 1) return false;
  const std::string derived = Derive(password, parts[2], *iterations);
  // The sizes must match first, because CRYPTO_memcmp reads derived.size() bytes from both sides.
  // Its running time does not depend on where they differ.
  return derived.size() == parts[3].size() &&
         CRYPTO_memcmp(derived.data(), parts[3].data(), derived.size()) == 0;
}

}  // namespace sixfold
