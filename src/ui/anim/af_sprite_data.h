// One sprite-animation file read into memory: the modules cut from its sheet, its animations with their
// layers and key ticks, its script table and the sheet's name and size. Shared by every player of the file.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"

namespace sixfold {

class GameObject;

class AF_SPRITE_DATA {
 public:
  struct Color32 {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    bool operator==(const Color32&) const = default;
  };

  struct MODULE {
    int32_t L = 0, T = 0, R = 0, B = 0;  // sheet pixels, y downward
    int32_t CX = 0, CY = 0;              // the pivot, from the left and top edges
  };

  struct TICK {
    uint8_t TICK_TYPE = 0;
    int32_t FRAME = 0;
    bool LINKNEXT = true;
    Vec2 LT{0, 0}, RT{0, 0}, LB{0, 0}, RB{0, 0};
    Vec2 POS{0, 0}, SCALE{0, 0};
    bool FLIP_X = false, FLIP_Y = false;
    float ROT = 0;  // degrees, counter-clockwise
    int32_t BLEND = 0;
    Color32 COLOR;
    int32_t TagFRAME = 0;
    bool isEmpty = true;  // used by the player's working ticks only

    // Fills this working tick for a frame between the key ticks a and b; notMiddleCal holds a's values.
    void MiddleTick(const TICK& a, const TICK& b, float frame, bool& vertexReset, bool& colorReset,
                    bool notMiddleCal);
    // Puts an object where this tick stands (for things that follow an event point or slot).
    Color32 TickToTransform(GameObject& object, float z) const;
  };

  struct LAYER {
    int32_t MODULE_INDEX = 0;
    bool IS_TWIST = false;
    std::vector<TICK> TICK_ARRAY;
  };

  struct ANIMATION {
    int32_t ID = 0;
    std::string DESC;  // empty when the name list does not name it
    int32_t MAX_FRAME = 0;
    int32_t FPS = 0;
    bool IS_FRAME_ANI = false;
    std::vector<LAYER> LAYER_ARRAY;  // the drawing order
  };

  // Looks up the file "dunmerrow/" + key and reads it. A missing or invalid file leaves the record empty;
  // an invalid one also logs why.
  explicit AF_SPRITE_DATA(std::string_view key);
  // An empty record (for reading bytes from elsewhere).
  AF_SPRITE_DATA() = default;
  AF_SPRITE_DATA(const AF_SPRITE_DATA&) = delete;
  AF_SPRITE_DATA& operator=(const AF_SPRITE_DATA&) = delete;

  // Reads a whole file. On a truncated or inconsistent file answers false with the reason, and the record
  // is left empty: nothing half-read survives.
  bool Parsing(std::string_view bytes, std::string* why = nullptr);

  // The file that holds the animation of a key, and the sheet picture of a key.
  static std::string FilePath(std::string_view key);
  static std::string SheetPath(std::string_view key);
  // A player's path cut before its first ".".
  static std::string KeyOf(std::string_view path);

  const ANIMATION* FindAnimation(int32_t id) const;
  const ANIMATION* FindAnimation(std::string_view name) const;
  ANIMATION* FindAnimation(int32_t id);

  std::map<int32_t, MODULE> module_list;
  std::map<int32_t, ANIMATION*> animations_id;
  std::map<std::string, ANIMATION*, std::less<>> animations_name;
  std::vector<ANIMATION*> animations_order;  // file order
  std::vector<std::string> names_order;      // name-list order, each name once
  std::map<std::string, std::string, std::less<>> script_name;
  std::vector<int32_t> module_array;
  float img_Width = 0, img_Height = 0;
  std::string img_Name;
  bool isEmpty = true;

 private:
  void Clear();
  std::vector<std::unique_ptr<ANIMATION>> m_animations;
};

using SpriteDataPtr = std::shared_ptr<AF_SPRITE_DATA>;

}  // namespace sixfold
