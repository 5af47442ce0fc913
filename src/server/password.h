// Salted, slow hashes of the passwords and recovery answers that the server keeps.
#pragma once

#include <string>
#include <string_view>

namespace sixfold {

// "pbkdf2-sha256$<iterations>$<salt hex>$<hash hex>", with a fresh random salt.
std::string HashPassword(std::string_view password, int iterations);
// False for an empty stored hash: an account without a password cannot be entered with one.
bool VerifyPassword(std::string_view password, std::string_view stored);

}  // namespace sixfold
