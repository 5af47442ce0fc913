/*
 * Loads sprite data and sheet pictures on first request. Both are kept in maps under the path cut
 * at its first dot. Each request also writes that key into the player, and Resource_Remove reads
 * it back from there to find the entries to drop.
 */
#include "ui/anim/af_stm.h"

#include "base/files.h"
#include "base/fresh_state.h"
#include "engine/image.h"
#include "ui/anim/af_sprite_ani.h"

namespace sixfold {

AF_STM& AF_STM::I() {
  static Renewed<AF_STM> one;
  return one.Get([] { return std::unique_ptr<AF_STM>(new AF_STM()); });
}

SpriteDataPtr AF_STM::GetResource_Sprite(AF_SPRITE_ANI& player, const std::string& path) {
  const std::string key = AF_SPRITE_DATA::KeyOf(path);
  player.m_path_spb = key;
  if (auto it = Dic_Sprite.find(key); it != Dic_Sprite.end()) {
    if (it->second) return it->second;
    Dic_Sprite.erase(it);
  }
  auto data = std::make_shared<AF_SPRITE_DATA>(key);
  if (data->isEmpty) return nullptr;
  Dic_Sprite[key] = data;
  return data;
}

TexturePtr AF_STM::GetResource_Texture(AF_SPRITE_ANI& player, const std::string& path) {
  const std::string key = AF_SPRITE_DATA::KeyOf(path);
  player.m_path_png = key;
  if (auto it = Dic_Texture.find(key); it != Dic_Texture.end()) {
    if (it->second) return it->second;
    Dic_Texture.erase(it);
  }
  const fs::path file = FindAsset(AF_SPRITE_DATA::SheetPath(key));
  std::error_code ec;
  TexturePtr texture = fs::is_regular_file(file, ec) ? LoadImageTexture(file) : nullptr;
  Dic_Texture[key] = texture;
  return texture;
}

void AF_STM::Resource_Clear() {
  Dic_Sprite.clear();
  Dic_Texture.clear();
}

bool AF_STM::Resource_Remove(const AF_SPRITE_ANI& player) {
  // Both erases run before the results are joined, since || alone could skip the second. Players
  // that still hold a shared pointer keep their data.
  const bool texture = Dic_Texture.erase(player.m_path_png) != 0;
  const bool sprite = Dic_Sprite.erase(player.m_path_spb) != 0;
  return texture || sprite;
}

}  // namespace sixfold
