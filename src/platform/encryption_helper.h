// The cipher of the local content files: AES-256 in CBC mode, its key and IV derived from a password bound
// to this device, so that a copied file does not open elsewhere.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sixfold {

class EncryptionHelper {
 public:
  // Stored settings that hold the key material; the device id is made once per data folder.
  static constexpr const char* kSaltKey = "ContentCipher.Salt";              // 32 hex digits
  static constexpr const char* kPassphraseKey = "ContentCipher.Passphrase";  // the fixed text
  static constexpr const char* kDeviceIdKey = "ContentCipher.DeviceId";

  static std::string Salt();      // 16 bytes
  static std::string Password();  // the fixed text and the device id
  static std::string Encrypt(std::string_view plain);
  // None when the bytes do not decrypt under this device's key.
  static std::optional<std::string> Decrypt(std::string_view cipher);
};

}  // namespace sixfold
