// Reading the three settings records of a build from their built-in ".data" resources.
#pragma once

#include <string>
#include <string_view>

#include "platform/build_settings.h"
#include "platform/game_settings.h"

namespace sixfold {

// The advertising record: loaded and handed on at start-up; its fields belong to the ads layer, which reads
// them from this JSON text.
struct AdsSettings {
  std::string FieldsJson = "{}";
};

// Each decodes the bytes of a resource and throws, naming the record and the field, when the bytes are not a
// record or a field is missing or of the wrong kind.
BuildSettings DecodeBuildSettings(std::string_view bytes);
GameSettings DecodeGameSettings(std::string_view bytes);
AdsSettings DecodeAdsSettings(std::string_view bytes);

// The bytes of the resource at a path below the assets, with ".data" appended; throws when it is missing.
std::string ReadSettingsResource(const std::string& path);

}  // namespace sixfold
