/*
 * Turns content bytes into cipher bytes and back, with one routine for both directions that
 * differs only by a flag. Each call reads the salt, passphrase and device id from the settings
 * store again and derives key and IV from them, so nothing is cached here. Data therefore has to
 * be decrypted under the same three settings it was encrypted with.
 */
#include "platform/encryption_helper.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>
#include <stdexcept>

#include <fmt/format.h>
#include "base/settings_store.h"

namespace sixfold {

namespace {

constexpr const char* kDefaultSalt = "5a3c91e07b44d2f86e1f0a9c3b7d5e21";
constexpr const char* kDefaultPassphrase = "sixfold-contents";

std::string Hex(const unsigned char* data, size_t size) {
  std::string out;
  for (size_t i = 0; i < size; ++i) out += fmt::format("{:02x}", data[i]);
  return out;
}

std::string Unhex(std::string_view hex) {
  std::string out;
  // Two digits make one byte, so "0aff" gives 0x0a and 0xff, and a last digit without a partner is
  // dropped. std::stoi throws on a pair without digits, which is why Salt() checks the text first.
  for (size_t i = 0; i + 1 < hex.size(); i += 2)
    out.push_back(static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  return out;
}

struct KeyIv {
  std::array<unsigned char, 32> key;
  std::array<unsigned char, 16> iv;
};

KeyIv Derive() {
  const std::string password = EncryptionHelper::Password(), salt = EncryptionHelper::Salt();
  // One derivation yields 48 bytes: the first 32 become the key and the last 16 the IV. A change
  // to the iteration count, the digest or this split makes existing files unreadable.
  std::array<unsigned char, 48> out{};
  PKCS5_PBKDF2_HMAC_SHA1(password.data(), int(password.size()),
                         reinterpret_cast<const unsigned char*>(salt.data()), int(salt.size()), 1000,
                         int(out.size()), out.data());
  KeyIv k;
  std::copy_n(out.begin(), 32, k.key.begin());
  std::copy_n(out.begin() + 32, 16, k.iv.begin());
  return k;
}

std::optional<std::string> Run(std::string_view in, bool encrypt) {
  const KeyIv k = Derive();
  std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                      EVP_CIPHER_CTX_free);
  if (!ctx ||
      !EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, k.key.data(), k.iv.data(), encrypt ? 1 : 0))
    return std::nullopt;
  // Padding adds 1 to 16 bytes, so 16 spare bytes are enough: 20 bytes in give 32 out, and 16 in
  // give 32 as well. The resize at the end cuts what was not written.
  std::string out(in.size() + 16, '\0');
  int written = 0, last = 0;
  auto* dst = reinterpret_cast<unsigned char*>(out.data());
  // The final step writes behind what the update wrote. When decrypting it also checks the
  // padding, which is where a wrong key or a cut text usually shows.
  if (!EVP_CipherUpdate(ctx.get(), dst, &written, reinterpret_cast<const unsigned char*>(in.data()),
                        int(in.size())) ||
      !EVP_CipherFinal_ex(ctx.get(), dst + written, &last))
    return std::nullopt;
  out.resize(size_t(written + last));
  return out;
}

}  // namespace

static bool IsHex(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
}

std::string EncryptionHelper::Salt() {
  const std::string hex = SettingsStore::Current().GetString(kSaltKey, kDefaultSalt);
  // A stored salt of another length or with other characters is replaced by the default as a
  // whole, so the result is 16 bytes either way.
  return Unhex(hex.size() == 32 && IsHex(hex) ? hex : kDefaultSalt);
}

std::string EncryptionHelper::Password() {
  auto& store = SettingsStore::Current();
  std::string device = store.GetString(kDeviceIdKey);
  // The first call makes the id and stores it at once, because later calls must find the same one
  // to derive the same key.
  if (device.empty()) {
    std::array<unsigned char, 16> id{};
    if (RAND_bytes(id.data(), int(id.size())) != 1)
      throw std::runtime_error("no random source for the device id");
    device = Hex(id.data(), id.size());
    store.Set(kDeviceIdKey, device);
  }
  return store.GetString(kPassphraseKey, kDefaultPassphrase) + "/" + device;
}

// An empty result means failure, since even an empty text encrypts to one padding block of 16
// bytes.
std::string EncryptionHelper::Encrypt(std::string_view plain) { return Run(plain, true).value_or(""); }

std::optional<std::string> EncryptionHelper::Decrypt(std::string_view cipher) { return Run(cipher, false); }

}  // namespace sixfold
