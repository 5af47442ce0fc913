// Feeds arbitrary bytes to the animation reader, and plays whatever it accepts for a few frames, so that no
// file can make the reader or the mesh build read out of bounds.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "ui/anim/af_sprite_ani.h"
#include "ui/anim/af_stm.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace sixfold;
  auto record = std::make_shared<AF_SPRITE_DATA>();
  if (!record->Parsing(std::string_view(reinterpret_cast<const char*>(data), size))) {
    if (!record->isEmpty || !record->animations_order.empty()) __builtin_trap();
    return 0;
  }
  AF_STM::I().Dic_Sprite["fuzz/anim"] = record;
  GameObject object("Anim");
  auto* player = object.AddComponent<AF_SPRITE_ANI>();
  player->SetSprite("fuzz/anim");
  for (int32_t id : std::vector<int32_t>(player->Get_AniIDs())) {
    player->SetAnimation(id);
    for (int frame = 0; frame < 8; ++frame) {
      player->Update(0.05f);
      player->Rendering(false);
    }
  }
  AF_STM::I().Resource_Clear();
  return 0;
}
