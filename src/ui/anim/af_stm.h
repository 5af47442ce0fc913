// The sprite-animation cache: each animation file and each sheet picture is loaded once and shared by every
// player that shows it, until a scene clears the cache.
#pragma once

#include <map>
#include <string>

#include "engine/renderer.h"
#include "ui/anim/af_sprite_data.h"

namespace sixfold {

class AF_SPRITE_ANI;

class AF_STM {
 public:
  static AF_STM& I();

  // The record of the file at the path (cut before its first "."); none when there is no valid file, and
  // then nothing is kept, so the next request looks again.
  SpriteDataPtr GetResource_Sprite(AF_SPRITE_ANI& player, const std::string& path);
  // The sheet picture at the path; a missing one is kept as an empty entry and looked for again next time.
  TexturePtr GetResource_Texture(AF_SPRITE_ANI& player, const std::string& path);
  void Resource_Clear();
  bool Resource_Remove(const AF_SPRITE_ANI& player);

  std::map<std::string, SpriteDataPtr> Dic_Sprite;
  std::map<std::string, TexturePtr> Dic_Texture;

 private:
  AF_STM() = default;
};

}  // namespace sixfold
