// The player's mesh build: which layers show at a frame, their interpolated state, frame-animated modules,
// and one quad (or an eight-vertex twisted quad) per module layer, keeping the triangle list fixed between
// full rebuilds.
#include <algorithm>
#include <cmath>
#include <limits>

#include "ui/anim/af_sprite_ani.h"
#include "widgets/effects.h"

namespace sixfold {
namespace {

using MODULE = AF_SPRITE_DATA::MODULE;
using LAYER = AF_SPRITE_DATA::LAYER;
using Color32 = AF_SPRITE_DATA::Color32;

// Converting an out-of-range float to an integer is undefined in C++, so the limits are returned
// instead. NaN fails the first comparison and gives the minimum.
int32_t ToInt(double v) {
  if (!(v > std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
  if (v >= double(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
  return int32_t(v);
}

// Clamped before the cast, which then drops the fraction: 127.9 becomes 127.
uint8_t Channel(float v) { return uint8_t(std::clamp(v, 0.f, 255.f)); }

// Holds or interpolates one vector, and notes when it moved.
void Blend(Vec2& out, Vec2 a, Vec2 b, float t, bool hold, bool& vertexReset) {
  const Vec2 v = hold || a == b ? a : a + (b - a) * t;
  // Differing keys count as movement even if the result happens to equal the old value. The flag
  // is only raised here, never lowered, so that one flag can serve several vectors and layers.
  if (!vertexReset && (v != out || (!hold && a != b))) vertexReset = true;
  out = v;
}

}  // namespace

// The tick still holds its state from the previous build, and fields are compared with it before
// being overwritten; that is how the two flags learn what changed. With notMiddleCal the values of
// a are held until the next key.
void AF_SPRITE_DATA::TICK::MiddleTick(const TICK& a, const TICK& b, float frame, bool& vertexReset,
                                      bool& colorReset, bool notMiddleCal) {
  FRAME = ToInt(frame);
  LINKNEXT = true;
  TICK_TYPE = a.TICK_TYPE;
  BLEND = a.BLEND;
  TagFRAME = a.TagFRAME;
  // A flip alone moves the corners too.
  if (FLIP_X != a.FLIP_X || FLIP_Y != a.FLIP_Y) vertexReset = true;
  FLIP_X = a.FLIP_X;
  FLIP_Y = a.FLIP_Y;

  // For keys at 10 and 20, frame 12.5 gives 0.25. FindKeyPair only yields pairs with b later than
  // a, so the divisor is not zero.
  const float t = notMiddleCal ? 0.f : float((double(frame) - a.FRAME) / (double(b.FRAME) - a.FRAME));
  Blend(POS, a.POS, b.POS, t, notMiddleCal, vertexReset);
  Blend(SCALE, a.SCALE, b.SCALE, t, notMiddleCal, vertexReset);
  Blend(LT, a.LT, b.LT, t, notMiddleCal, vertexReset);
  Blend(RT, a.RT, b.RT, t, notMiddleCal, vertexReset);
  Blend(LB, a.LB, b.LB, t, notMiddleCal, vertexReset);
  Blend(RB, a.RB, b.RB, t, notMiddleCal, vertexReset);
  // The angle runs straight from one value to the other, not the shorter way round: halfway from
  // 350 to 10 is 180.
  const float rot = notMiddleCal || a.ROT == b.ROT ? a.ROT : a.ROT + (b.ROT - a.ROT) * t;
  if (!vertexReset && (rot != ROT || (!notMiddleCal && a.ROT != b.ROT))) vertexReset = true;
  ROT = rot;

  // Between different colours the result moves with the frame, so it counts as changed without a
  // comparison. From 200 to 100 at t = 0.25 a channel becomes 175.
  if (!notMiddleCal && !(a.COLOR == b.COLOR)) {
    const auto mix = [t](uint8_t x, uint8_t y) { return Channel(float(x) + t * (float(y) - float(x))); };
    COLOR = {mix(a.COLOR.r, b.COLOR.r), mix(a.COLOR.g, b.COLOR.g), mix(a.COLOR.b, b.COLOR.b),
             mix(a.COLOR.a, b.COLOR.a)};
    colorReset = true;
    return;
  }
  if (!(COLOR == a.COLOR)) colorReset = true;
  COLOR = a.COLOR;
}

// Cuts to four decimals after a small push away from zero, so that a value just short of a whole
// frame counts as that frame: 2.999995 becomes 3. Values too large for the 64-bit cast, and NaN,
// come back unchanged.
float AF_SPRITE_ANI::FLOAT(float value) {
  const double d = double(value) + (value < 0 ? -0.00001 : 0.00001);
  const double scaled = d * 10000.0;
  if (!std::isfinite(scaled) || std::abs(scaled) > 9e18) return value;
  return float(double(int64_t(scaled)) / 10000.0);
}

// Works out how many places after moduleId the module to show stands in the file's module order,
// and points module at it. The result is that offset, 0 for the layer's own module; GetList_Render
// compares it with the last one to see whether the picture changed.
int32_t AF_SPRITE_ANI::Check_FrameAni(const MODULE*& module, const TICK& tick, int32_t moduleId, int32_t n) {
  const int32_t tag = tick.TagFRAME;
  // The tag packs three numbers: 3004002 is type 3, 4 modules, 2 frames for each.
  const int32_t step = tag % 1000, count = (tag / 1000) % 1000, type = tag / 1000000;
  if (step <= 0 || tag <= 999999 || count <= 0) return 0;
  const int32_t q = n / step;
  int32_t s = 0;
  if (type == 1) {
    s = q % count;
  } else if (type == 2) {
    // Backwards: 4 modules give 3, 2, 1, 0.
    s = count - 1 - q % count;
  } else if (type == 3) {
    // To and fro without repeating the ends: 4 modules have a period of 6 and give 0, 1, 2, 3, 2,
    // 1.
    const int32_t period = 2 * count - 2;
    if (period <= 0) return 0;  // one module has nothing to swing between
    const int32_t r = q % period;
    s = r < count ? r : period - r;
  } else {
    return 0;
  }
  if (s <= 0 || !m_ResData) return s;
  const auto& order = m_ResData->module_array;
  const auto at = std::find(order.begin(), order.end(), moduleId);
  // An offset past the end of the order leaves module as it was.
  if (at != order.end() && order.end() - at > s) {
    const auto it = m_ResData->module_list.find(*(at + s));
    if (it != m_ResData->module_list.end()) module = &it->second;
  }
  return s;
}

// Relies on ticks in ascending frame order, since it gives up at the first one later than f. A
// tick without LINKNEXT opens a gap: with keys 0 (linked), 10 (not), 20 (linked) and 30, the layer
// shows at 5 and 25 but not at 15 or 30. On false a and b are left alone.
bool AF_SPRITE_ANI::FindKeyPair(const LAYER& layer, float f, const TICK*& a, const TICK*& b) const {
  const auto& ticks = layer.TICK_ARRAY;
  for (size_t k = 0; k < ticks.size(); ++k) {
    if (f < float(ticks[k].FRAME)) return false;
    if (ticks[k].LINKNEXT && k + 1 < ticks.size() && ticks[k + 1].FRAME > ticks[k].FRAME &&
        f < float(ticks[k + 1].FRAME)) {
      a = &ticks[k];
      b = &ticks[k + 1];
      return true;
    }
  }
  return false;
}

void AF_SPRITE_ANI::GetList_Render() {
  if (!m_nowAnimation) return;
  GetList_Render(m_dt * float(m_nowAnimation->FPS));
}

void AF_SPRITE_ANI::GetList_Render(float frame) {
  if (!m_ResData || !m_nowAnimation) return;
  m_isVertexReset = m_isColorReset = m_isUvReset = false;
  // A new tint forces a build even while the clock stands; otherwise an unchanged clock with no
  // rebuild pending ends the call here.
  if (!(m_Color == m_Color_back) || !(m_Color_Widget == m_Color_Widget_back)) {
    m_Color_back = m_Color;
    m_Color_Widget_back = m_Color_Widget;
    m_isColorReset = true;
  } else if (!m_dtChange && !m_isMeshReset) {
    return;
  }
  const AF_SPRITE_DATA::ANIMATION& animation = *m_nowAnimation;
  // Frame 35 of 30 shows as 5. A MAX_FRAME of 0 is kept away from fmod, which would give NaN, and
  // an infinite frame ends as 0 below.
  float f = animation.MAX_FRAME != 0 ? std::fmod(frame, float(animation.MAX_FRAME)) : 0.f;
  if (!std::isfinite(f)) f = 0;
  const int32_t fi = ToInt(FLOAT(f));

  m_NowSlots.clear();
  m_NowEvents.clear();
  _vertices.clear();
  _uv.clear();
  _triangles.clear();
  _colors.clear();
  // The remembered states go by layer index, which means nothing once another animation is
  // current.
  if (m_isMeshReset) {
    _last_Module_ids = {};
    m_RateTicks.clear();
  }

  for (size_t i = 0; i < animation.LAYER_ARRAY.size(); ++i) {
    const LAYER& layer = animation.LAYER_ARRAY[i];
    if (_last_Module_ids.size() <= i) _last_Module_ids.resize(i + 1, 0);
    if (m_RateTicks.size() <= i) m_RateTicks.resize(i + 1);
    TICK& w = m_RateTicks[i];
    // The ten-thousands tell the layer's kind: 1 draws a module, 2 is an event point, 3 a slot.
    // 10042 is thus a module layer.
    const int32_t kind = layer.MODULE_INDEX / 10000;
    int32_t id = layer.MODULE_INDEX;
    const MODULE* module = nullptr;
    if (kind == 1) {
      // Replacements are read only when a build runs; call ForceBuild after changing the map to be
      // sure they show.
      if (const auto r = m_Replace_Module.find(id); r != m_Replace_Module.end()) id = r->second;
      const auto it = m_ResData->module_list.find(id);
      // The layer then adds no vertices at all, which the size check after the loop has to catch.
      if (it == m_ResData->module_list.end()) continue;
      module = &it->second;
    }

    const TICK *a = nullptr, *b = nullptr;
    const bool visible = FindKeyPair(layer, f, a, b);
    if (visible) {
      w.MiddleTick(*a, *b, f, m_isVertexReset, m_isColorReset, !m_FrameEasing);
      if (module) {
        // The frame animation counts from the layer's current key, so it starts anew at the next
        // one.
        const int32_t s = Check_FrameAni(module, w, id, ToInt(double(fi) - double(a->FRAME)));
        if (s != _last_Module_ids[i]) {
          _last_Module_ids[i] = s;
          m_isUvReset = true;
        }
      }
    }
    // Hidden layers skip MiddleTick, so appearing and vanishing must raise the flags here.
    if (w.isEmpty != !visible) {
      w.isEmpty = !visible;
      m_isColorReset = m_isVertexReset = true;
    }
    if (kind == 3 && visible) m_NowSlots.push_back(int32_t(i));
    if (kind == 2 && visible) m_NowEvents.push_back(int32_t(i));
    if (kind == 1) EmitModuleLayer(layer, *module, w, visible);
  }

  const bool sameShape = _vertices.size() == m_mesh.vertices.size();
  if (!m_isMeshReset && !sameShape) {
    // The layers that draw changed (a module replaced by a missing one): the triangle list must be rebuilt.
    m_isMeshReset = true;
    // Runs at most once more, because the rebuild flag now set skips this branch. It also gets
    // past the early return, although the tint copies are already up to date.
    GetList_Render(frame);
    return;
  }
  if (m_isMeshReset) {
    m_mesh.vertices = _vertices;
    m_mesh.colors = _colors;
    m_mesh.uv = _uv;
    m_mesh.triangles = _triangles;
    m_mesh.name = "Plane";
    m_isMeshReset = false;
  } else {
    // Changed texture corners bring the vertices along, since the next module of a frame animation
    // may have another size.
    if (m_isVertexReset || m_isUvReset) m_mesh.vertices = _vertices;
    if (m_isColorReset) m_mesh.colors = _colors;
    if (m_isUvReset) m_mesh.uv = _uv;
  }
  PushMesh();
  m_dtChange = false;
}

void AF_SPRITE_ANI::EmitModuleLayer(const LAYER& layer, const MODULE& module, const TICK& w, bool visible) {
  Vec2 p[4];
  Vec2 c{0, 0};
  if (visible) {
    const float width = float(module.R - module.L), height = float(module.B - module.T);
    const float cx = float(module.CX), cy = float(module.CY);
    // Corners relative to the module's CX, CY point, y up, each shifted by its own offset from the
    // tick. A 40 by 20 module with CX 20 and CY 10 runs from -20 to 20 and from 10 down to -10.
    const Vec2 local[4] = {{w.LT.x - cx, cy + w.LT.y},
                           {w.RT.x + width - cx, cy + w.RT.y},
                           {w.LB.x - cx, cy - height + w.LB.y},
                           {w.RB.x + width - cx, cy - height + w.RB.y}};
    // The matrix is shared by the layers, so it must be set before this layer's corners go through
    // it.
    __matrix.SetMatrix(w.SCALE.x, w.SCALE.y, w.ROT, w.FLIP_X, w.FLIP_Y);
    for (int k = 0; k < 4; ++k) p[k] = Vec2(__matrix.Translate(w.POS, Vec3(local[k], 0)));
    c = (p[0] + p[1] + p[2] + p[3]) / 4.f;
  } else {
    // Hidden layers keep their vertex slots so that the triangle list never changes between rebuilds.
    const float e = m_isMeshReset ? 0.001f : 0.f;
    if (layer.IS_TWIST) {
      p[0] = {-e, e}, p[1] = {e, e}, p[2] = {-e, -e}, p[3] = {e, -e};
    } else {
      p[0] = {0, e}, p[1] = {e, e}, p[2] = {0, 0}, p[3] = {e, 0};
    }
  }
  const auto put = [this](Vec2 v) { _vertices.emplace_back(v.x, v.y, 0.f); };
  if (layer.IS_TWIST) {
    // Two quads that share the lower-left and upper-right corners and the centre, so that four
    // triangles meet at the centre. EmitUv lists its corners in the same order; change both
    // together.
    for (const Vec2& v : {p[2], p[0], c, p[1], p[2], c, p[3], p[1]}) put(v);
  } else {
    for (const Vec2& v : p) put(v);
  }
  const int count = layer.IS_TWIST ? 8 : 4;
  EmitColour(w, visible, count);
  if (m_isMeshReset || m_nowAnimation->IS_FRAME_ANI) EmitUv(layer, module);
  if (m_isMeshReset) {
    // Six indices stand for one quad of four vertices, and a twisted layer counts as two. After
    // one plain and one twisted layer there are 18 indices, so the next base is 12.
    const int base = int(_triangles.size() / 6) * 4;
    for (int k : {0, 1, 2, 2, 1, 3}) _triangles.push_back(base + k);
    if (layer.IS_TWIST)
      for (int k : {4, 5, 6, 6, 5, 7}) _triangles.push_back(base + k);
  }
}

// Hidden layers get fully transparent vertices, as many as when shown, so that colours stay
// aligned with vertices. Both tints multiply the tick's colour: 0.5 and 0.5 turn a channel of 200
// into 50.
void AF_SPRITE_ANI::EmitColour(const TICK& w, bool visible, int vertices) {
  Color32 colour{0, 0, 0, 0};
  if (visible) {
    colour = w.COLOR;
    if (!(m_Color == Color::White()) || !(m_Color_Widget == Color::White())) {
      const auto tint = [](float a, uint8_t channel, float b) { return Channel(a * float(channel) * b); };
      colour = {tint(m_Color.r, w.COLOR.r, m_Color_Widget.r), tint(m_Color.g, w.COLOR.g, m_Color_Widget.g),
                tint(m_Color.b, w.COLOR.b, m_Color_Widget.b), tint(m_Color.a, w.COLOR.a, m_Color_Widget.a)};
    }
  }
  _colors.insert(_colors.end(), size_t(vertices), colour);
}

void AF_SPRITE_ANI::EmitUv(const LAYER& layer, const MODULE& module) {
  const float left = float(module.L) / m_ResData->img_Width, right = float(module.R) / m_ResData->img_Width;
  // Sheet rows count down from the top while v counts up from the bottom: T = 64 on a sheet 256
  // high gives 0.75.
  const float top = 1 - float(module.T) / m_ResData->img_Height,
              bottom = 1 - float(module.B) / m_ResData->img_Height;
  const Vec2 lt{left, top}, rt{right, top}, lb{left, bottom}, rb{right, bottom};
  if (layer.IS_TWIST) {
    const Vec2 mid{(left + right) / 2, (top + bottom) / 2};
    _uv.insert(_uv.end(), {lb, lt, mid, rt, lb, mid, rb, rt});
  } else {
    _uv.insert(_uv.end(), {lt, rt, lb, rb});
  }
}

// Copies m_mesh into the widget that draws; LoadSprite also uses it with an empty mesh to clear
// the widget. Vertices without a colour or texture corner get transparent black and 0, 0, so
// shorter lists are not read past their end.
void AF_SPRITE_ANI::PushMesh() {
  if (!meshFilderObj) return;
  auto& out = meshFilderObj->vertices;
  out.resize(m_mesh.vertices.size());
  for (size_t i = 0; i < out.size(); ++i) {
    out[i].position = Vec2(m_mesh.vertices[i]);
    const Color32 c = i < m_mesh.colors.size() ? m_mesh.colors[i] : Color32{0, 0, 0, 0};
    out[i].color = {c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f};
    // The file's v runs up from the sheet's bottom; the renderer's runs down from its top.
    const Vec2 uv = i < m_mesh.uv.size() ? m_mesh.uv[i] : Vec2(0, 0);
    out[i].uv = {uv.x, 1 - uv.y};
  }
  meshFilderObj->indices = m_mesh.triangles;
}

}  // namespace sixfold
