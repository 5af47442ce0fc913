// Which phones are registered ad test devices, and this phone's test-device id: test builds load ads only on
// registered devices, and every ad request names the registered devices.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sixfold {

struct AdRequestBuilder {
  std::vector<std::string> testDevices;
};

class AdmobHelper {
 public:
  static inline std::optional<std::vector<std::string>> TestDeviceIds;
  static inline bool IgnoreCheckAdmobTestDevice = false;

  static void LoadTestDeviceIds();
  // The list's lines are separated by CR LF; the first is a header; the third field of each other line is an
  // id.
  static std::optional<std::vector<std::string>> ParseTestDeviceIds(const std::string& text);
  static bool CheckAdmobTestDevice();
  // Whether an ad of this unit may be asked for: the unit is set and this device may ask. A refused device is
  // logged, the refusal's text before its id.
  static bool MayLoad(const std::string& unitId,
                      std::string_view refusal = "AdmobTestDeviceId not registered: ");
  static AdRequestBuilder& CheckRequest(AdRequestBuilder& builder);
  static std::string GetAdmobDeviceId();
  static std::string Md5Sum(const std::string& text);  // 32 lower-case hexadecimal digits
};

}  // namespace sixfold
