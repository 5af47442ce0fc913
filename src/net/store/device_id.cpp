/*
 * Gives back the id kept in the folder, or draws and writes a new one when the file is missing or
 * blank.
 */
#include "net/store/device_id.h"

#include <fmt/core.h>

#include <random>

#include "base/log.h"
#include "base/text.h"

namespace sixfold {

std::string LoadOrCreateDeviceId(const fs::path& folder) {
  const fs::path file = folder / "device_id";
  if (const auto text = ReadFile(file)) {
    const std::string id(Trim(*text));
    if (!id.empty()) return id;
  }
  std::random_device device;
  std::string id;
  // Zero padding holds each draw to eight digits, so the id is 32 characters long.
  for (int i = 0; i < 4; ++i) id += fmt::format("{:08x}", device());
  if (!WriteFileAtomic(file, id)) LogError("the device id could not be kept in {}", folder.string());
  return id;
}

}  // namespace sixfold
