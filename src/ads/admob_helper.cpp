/*
 * Decides whether this device may ask for AdMob ads and fills in the test devices of a request.
 * The list of registered ids is read once from an asset and kept in static state, which the checks
 * compare with an id computed from the device id. Until LoadTestDeviceIds has run, a non-public
 * build refuses unless the check is switched off.
 */
#include "ads/admob_helper.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cctype>

#include "base/files.h"
#include "base/fresh_state.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/device.h"

namespace sixfold {

namespace {
// What this part keeps for the program's life, put back for a fresh start.
[[maybe_unused]] const bool kFreshValues = [] {
  KeepInitialValues(AdmobHelper::TestDeviceIds, AdmobHelper::IgnoreCheckAdmobTestDevice);
  return true;
}();
}  // namespace

// Empty text gives no list, while a header alone gives an empty one. In the line "a,b,ID1,x" the
// commas stand at 1, 3 and 7, so three characters from position 4 are taken: "ID1". With only two
// commas the rest of the line is the id; with fewer the line is skipped.
std::optional<std::vector<std::string>> AdmobHelper::ParseTestDeviceIds(const std::string& text) {
  if (text.empty()) return std::nullopt;
  std::vector<std::string> ids;
  size_t start = text.find("\r\n");  // the header is skipped
  while (start != std::string::npos) {
    start += 2;
    const size_t end = text.find("\r\n", start);
    const std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    const size_t first = line.find(',');
    const size_t second = first == std::string::npos ? first : line.find(',', first + 1);
    if (second != std::string::npos) {
      const size_t third = line.find(',', second + 1);
      ids.push_back(
          line.substr(second + 1, third == std::string::npos ? std::string::npos : third - second - 1));
    }
    start = end;
  }
  return ids;
}

void AdmobHelper::LoadTestDeviceIds() {
  const auto text = ReadFile(FindAsset("ClientSettings/AdmobTestDeviceIds.txt"));
  TestDeviceIds = text ? ParseTestDeviceIds(*text) : std::nullopt;
}

bool AdmobHelper::MayLoad(const std::string& unitId, std::string_view refusal) {
  // An unset unit is refused without a log line; only an unregistered device is logged.
  if (unitId.empty()) return false;
  if (CheckAdmobTestDevice()) return true;
  LogInfo("{}{}", refusal, GetAdmobDeviceId());
  return false;
}

bool AdmobHelper::CheckAdmobTestDevice() {
  if (DeviceFacts::buildType == BuildType::Public) return true;
  if (IgnoreCheckAdmobTestDevice) return true;
  if (!TestDeviceIds) return false;
  const std::string id = GetAdmobDeviceId();
  // The comparison is exact, so the listed ids must be in upper case, as GetAdmobDeviceId makes
  // them.
  return std::find(TestDeviceIds->begin(), TestDeviceIds->end(), id) != TestDeviceIds->end();
}

AdRequestBuilder& AdmobHelper::CheckRequest(AdRequestBuilder& builder) {
  // A device let through without registration may be absent from the list, so its own id is added.
  if (DeviceFacts::buildType != BuildType::Public && IgnoreCheckAdmobTestDevice)
    builder.testDevices.push_back(GetAdmobDeviceId());
  if (TestDeviceIds)
    builder.testDevices.insert(builder.testDevices.end(), TestDeviceIds->begin(), TestDeviceIds->end());
  return builder;
}

std::string AdmobHelper::GetAdmobDeviceId() {
  std::string id = Md5Sum(DeviceFacts::deviceId);  // the desktop's device id stands for the phone's own
  std::transform(id.begin(), id.end(), id.begin(), [](unsigned char c) { return char(std::toupper(c)); });
  return id;
}

std::string AdmobHelper::Md5Sum(const std::string& text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  EVP_Digest(text.data(), text.size(), digest, &size, EVP_md5(), nullptr);
  static const char* hex = "0123456789abcdef";
  std::string out;
  // Each byte gives two digits, high half first: 0xA5 becomes "a5".
  for (unsigned int i = 0; i < size; ++i) out += hex[digest[i] >> 4], out += hex[digest[i] & 15];
  return out;
}

}  // namespace sixfold
