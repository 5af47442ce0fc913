/*
 * Turns the bytes of one sprite-animation file into lookup tables. The constructor finds the file
 * for a key and passes its bytes to Parsing, which walks them front to back through a single
 * SpbReader, so the order of the reads is the file's layout. The reader keeps its first failure
 * and answers zeros from then on, so the parse can settle its outcome once, at the end. The maps
 * and order lists hold plain pointers to animations that m_animations owns.
 */
#include "ui/anim/af_sprite_data.h"

#include <cstring>

#include "base/files.h"
#include "base/log.h"
#include "engine/game_object.h"

namespace sixfold {
namespace {

// Little-endian reads over a byte range that never step past its end: a short read sets the failure, and
// every later read answers zeros, so a truncated file ends the parse with a reason instead of a stray read.
class SpbReader {
 public:
  explicit SpbReader(std::string_view bytes) : m_bytes(bytes) {}
  bool failed() const { return !m_why.empty(); }
  const std::string& why() const { return m_why; }
  size_t remaining() const { return m_bytes.size() - m_at; }

  void Fail(std::string why) {
    // The first reason wins, since later ones are only consequences of it. The text doubles as the
    // failure flag.
    if (m_why.empty()) m_why = std::move(why) + " at byte " + std::to_string(m_at);
  }
  void Skip(size_t n, const char* what) {
    if (failed()) return;
    if (n > remaining()) return Fail(std::string("truncated ") + what);
    m_at += n;
  }
  int32_t Int(const char* what) {
    uint32_t v = UInt(what);
    int32_t out;
    std::memcpy(&out, &v, 4);
    return out;
  }
  uint32_t UInt(const char* what) {
    if (failed()) return 0;
    if (remaining() < 4) {
      Fail(std::string("truncated ") + what);
      return 0;
    }
    const auto* p = reinterpret_cast<const unsigned char*>(m_bytes.data() + m_at);
    m_at += 4;
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
  }
  // A count of records that each take at least minSize bytes: a count the rest of the file cannot hold is
  // a lie, refused before anything is made for it.
  int32_t Count(size_t minSize, const char* what) {
    const int32_t n = Int(what);
    if (failed()) return 0;
    // Dividing avoids a product that could overflow, and minSize must not be zero. With 100 bytes
    // left and 44 per record, 2 passes and 3 is refused.
    if (n < 0 || size_t(n) > remaining() / minSize) {
      Fail(std::string("impossible count of ") + what + " " + std::to_string(n));
      return 0;
    }
    return n;
  }
  // A string: its byte length in 7-bit groups, lowest first, then the bytes.
  std::string String(const char* what) {
    uint32_t length = 0;
    for (int shift = 0;; shift += 7) {
      if (failed()) return {};
      // Shift 28 is the fifth length byte; a sixth would shift a 32-bit value by 35, which is
      // undefined.
      if (shift > 28 || remaining() < 1) {
        Fail(std::string("bad length of ") + what);
        return {};
      }
      const auto byte = static_cast<unsigned char>(m_bytes[m_at++]);
      // Bytes AC 02 give 0x2C + (2 << 7) = 300; a clear top bit marks the last group.
      length |= uint32_t(byte & 0x7F) << shift;
      if (!(byte & 0x80)) break;
    }
    if (length > remaining()) {
      Fail(std::string("truncated ") + what);
      return {};
    }
    std::string out(m_bytes.substr(m_at, length));
    m_at += length;
    return out;
  }

 private:
  std::string_view m_bytes;
  size_t m_at = 0;
  std::string m_why;
};

constexpr int32_t kTwistCode = 131072;
// Byte sizes of what the read functions take per record: a plain tick is 11 fields of 4 bytes, a
// twist tick 8 more. Change them together with the reads, because a size set too high makes Count
// refuse good files.
constexpr size_t kModuleSize = 40, kTickSize = 44, kTwistTickSize = 76;
constexpr size_t kMinAnimationSize = 16, kMinLayerSize = 8, kMinPairSize = 5;

// Fixed point with 10 fraction bits: 1536 becomes 1.5.
float Fixed(int32_t v) { return float(v) / 1024.f; }
Vec2 FixedPair(SpbReader& in, const char* what) {
  const float x = Fixed(in.Int(what));
  return {x, Fixed(in.Int(what))};
}

// Red, green and blue are stored inverted from the top byte down, alpha as it is: 0xFF000080
// becomes 0, 255, 255, 128.
AF_SPRITE_DATA::Color32 DecodeColour(uint32_t v) {
  return {uint8_t(255 - (v >> 24)), uint8_t(255 - ((v >> 16) & 255)), uint8_t(255 - ((v >> 8) & 255)),
          uint8_t(v & 255)};
}

AF_SPRITE_DATA::TICK ReadTick(SpbReader& in, bool twist, bool& frameAnimated) {
  AF_SPRITE_DATA::TICK t;
  t.TICK_TYPE = uint8_t(in.Int("tick") & 0xFF);
  t.FRAME = in.Int("tick");
  t.POS = FixedPair(in, "tick");
  t.SCALE = FixedPair(in, "tick");
  t.ROT = Fixed(in.Int("tick"));
  t.BLEND = in.Int("tick");
  t.COLOR = DecodeColour(in.UInt("tick"));
  t.TagFRAME = in.Int("tick");
  // Only ever raised here, so one such tick marks the whole animation.
  if (t.TagFRAME > 999999 || t.TagFRAME < -999999) frameAnimated = true;
  const int32_t flags = in.Int("tick");
  t.LINKNEXT = flags & 1;
  t.FLIP_X = flags & 2;
  t.FLIP_Y = flags & 4;
  if (twist) {
    t.LT = FixedPair(in, "twist tick");
    t.RT = FixedPair(in, "twist tick");
    t.LB = FixedPair(in, "twist tick");
    t.RB = FixedPair(in, "twist tick");
  }
  return t;
}

AF_SPRITE_DATA::LAYER ReadLayer(SpbReader& in, AF_SPRITE_DATA::ANIMATION& animation) {
  AF_SPRITE_DATA::LAYER layer;
  const int32_t code = in.Int("layer");
  // One number carries both facts: 131079 is a twist layer with module index 7, plain 7 the same
  // index untwisted. The flag also decides the tick size, so it must be known before the tick
  // count is checked.
  layer.IS_TWIST = code >= kTwistCode;
  layer.MODULE_INDEX = code % kTwistCode;
  const int32_t ticks = in.Count(layer.IS_TWIST ? kTwistTickSize : kTickSize, "ticks");
  layer.TICK_ARRAY.reserve(size_t(ticks));
  for (int32_t k = 0; k < ticks && !in.failed(); ++k) {
    layer.TICK_ARRAY.push_back(ReadTick(in, layer.IS_TWIST, animation.IS_FRAME_ANI));
    animation.MAX_FRAME = std::max(animation.MAX_FRAME, layer.TICK_ARRAY.back().FRAME);
  }
  return layer;
}

void SkipPairs(SpbReader& in, const char* what) {
  // The strings vary in length, so the entries have to be read one by one to find where the list
  // ends.
  const int32_t n = in.Count(kMinPairSize, what);
  for (int32_t i = 0; i < n && !in.failed(); ++i) {
    in.Int(what);
    in.String(what);
  }
}

}  // namespace

std::string AF_SPRITE_DATA::KeyOf(std::string_view path) {
  return std::string(path.substr(0, path.find('.')));
}
std::string AF_SPRITE_DATA::FilePath(std::string_view key) {
  return "dunmerrow/" + std::string(key) + ".spb";
}
std::string AF_SPRITE_DATA::SheetPath(std::string_view key) {
  return "dunmerrow/" + std::string(key) + ".png";
}

AF_SPRITE_DATA::AF_SPRITE_DATA(std::string_view key) {
  const fs::path path = FindAsset(FilePath(key));
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return;
  const auto bytes = ReadFile(path);
  // Stays as the reason when ReadFile gives nothing, because Parsing is then not called.
  std::string why = "unreadable";
  if (!bytes || !Parsing(*bytes, &why))
    LogWarning("animation file {} is invalid, treated as missing: {}", key, why);
}

void AF_SPRITE_DATA::Clear() {
  module_list.clear();
  animations_id.clear();
  animations_name.clear();
  animations_order.clear();
  names_order.clear();
  script_name.clear();
  module_array.clear();
  // Frees the animations that the cleared maps and lists pointed to, so pointers taken from
  // FindAnimation earlier are dead after this.
  m_animations.clear();
  img_Width = img_Height = 0;
  img_Name.clear();
  isEmpty = true;
}

bool AF_SPRITE_DATA::Parsing(std::string_view bytes, std::string* why) {
  Clear();
  SpbReader in(bytes);
  in.Skip(12, "header");

  const int32_t modules = in.Count(kModuleSize, "modules");
  for (int32_t i = 0; i < modules && !in.failed(); ++i) {
    in.Int("module");
    // Separate declarators run left to right, which keeps the reads in file order; call arguments
    // would not promise that.
    const int32_t id = in.Int("module"), x = in.Int("module"), y = in.Int("module");
    const int32_t w = in.Int("module"), h = in.Int("module");
    const int32_t cx = in.Int("module"), cy = in.Int("module");
    in.Skip(8, "module");
    // Summed in 64 bits because x + w may pass the 32-bit limit: 2147483647 + 1 no longer equals
    // its 32-bit cast and fails the file.
    const int64_t right = int64_t(x) + w, bottom = int64_t(y) + h;
    if (right != int32_t(right) || bottom != int32_t(bottom))
      in.Fail("module " + std::to_string(id) + " out of range");
    if (!module_list.emplace(id, MODULE{x, y, int32_t(right), int32_t(bottom), cx, cy}).second)
      in.Fail("module id " + std::to_string(id) + " repeated");
    module_array.push_back(id);
  }

  in.Skip(4, "tag");
  // Count has already checked that the product fits in the rest, and it answers 0 after a failure.
  in.Skip(12 * size_t(in.Count(12, "first skipped table")), "first skipped table");
  in.Skip(4, "tag");
  in.Skip(16 * size_t(in.Count(16, "second skipped table")), "second skipped table");

  in.Skip(4, "tag");
  const int32_t animations = in.Count(kMinAnimationSize, "animations");
  for (int32_t a = 0; a < animations && !in.failed(); ++a) {
    // On the heap, so the address put in the maps stays good when m_animations grows.
    auto animation = std::make_unique<ANIMATION>();
    in.Int("animation");
    animation->ID = in.Int("animation");
    animation->FPS = in.Int("animation");
    const int32_t layers = in.Count(kMinLayerSize, "layers");
    animation->LAYER_ARRAY.reserve(size_t(layers));
    for (int32_t l = 0; l < layers && !in.failed(); ++l)
      animation->LAYER_ARRAY.push_back(ReadLayer(in, *animation));
    if (!animations_id.emplace(animation->ID, animation.get()).second)
      in.Fail("animation id " + std::to_string(animation->ID) + " repeated");
    animations_order.push_back(animation.get());
    m_animations.push_back(std::move(animation));
  }

  in.Skip(4, "tag");
  in.Int("sheet");
  img_Name = in.String("sheet name");

  in.Skip(4, "tag");
  const int32_t scripts = in.Count(2, "scripts");
  for (int32_t i = 0; i < scripts && !in.failed(); ++i) {
    std::string key = in.String("script key");
    std::string value = in.String("script value");
    if (!in.failed() && !script_name.emplace(std::move(key), std::move(value)).second)
      in.Fail("script key repeated");
  }

  in.Skip(4, "tag");
  SkipPairs(in, "first name list");
  SkipPairs(in, "second name list");
  const int32_t names = in.Count(kMinPairSize, "animation names");
  for (int32_t i = 0; i < names && !in.failed(); ++i) {
    const int32_t id = in.Int("animation name");
    std::string name = in.String("animation name");
    // A failed read answers id 0, which might belong to a real animation, so nothing is looked up
    // then.
    ANIMATION* animation = in.failed() ? nullptr : FindAnimation(id);
    if (!animation && !in.failed()) in.Fail("name for unknown animation " + std::to_string(id));
    if (!animation) break;
    animation->DESC = name;
    // A repeated name keeps leading to its first animation, though DESC is set on the later one
    // too.
    if (animations_name.emplace(name, animation).second) names_order.push_back(std::move(name));
  }

  in.Skip(4, "tag");
  img_Width = float(in.Int("sheet size"));
  img_Height = float(in.Int("sheet size"));
  if (!in.failed() && (img_Width <= 0 || img_Height <= 0)) in.Fail("sheet size not positive");

  if (in.failed()) {
    if (why) *why = in.why();
    Clear();
    return false;
  }
  isEmpty = false;
  return true;
}

const AF_SPRITE_DATA::ANIMATION* AF_SPRITE_DATA::FindAnimation(int32_t id) const {
  const auto it = animations_id.find(id);
  return it == animations_id.end() ? nullptr : it->second;
}
AF_SPRITE_DATA::ANIMATION* AF_SPRITE_DATA::FindAnimation(int32_t id) {
  const auto it = animations_id.find(id);
  return it == animations_id.end() ? nullptr : it->second;
}
const AF_SPRITE_DATA::ANIMATION* AF_SPRITE_DATA::FindAnimation(std::string_view name) const {
  const auto it = animations_name.find(name);
  return it == animations_name.end() ? nullptr : it->second;
}

AF_SPRITE_DATA::Color32 AF_SPRITE_DATA::TICK::TickToTransform(GameObject& object, float z) const {
  // A flip is a negative scale. The colour is only returned, so applying it is up to the caller.
  object.SetLocalPosition(Vec3(POS.x, POS.y, z));
  object.SetLocalRotation(ROT);
  object.SetLocalScale(Vec3(FLIP_X ? -SCALE.x : SCALE.x, FLIP_Y ? -SCALE.y : SCALE.y, 0));
  return COLOR;
}

}  // namespace sixfold
