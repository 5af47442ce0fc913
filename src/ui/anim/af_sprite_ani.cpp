/*
 * Runs the player's state: loads the sprite file, selects an animation and advances its clock.
 * Callers set public fields or use the setters; Rendering compares path, widget mode, name and
 * number with their _back copies and applies the differences, loading a file before choosing from
 * it. It then builds the mesh for the current time and only afterwards moves the clock on. A moved
 * clock sets m_dtChange, without which the mesh build may skip its work.
 */
#include "ui/anim/af_sprite_ani.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "engine/time.h"
#include "ui/anim/af_stm.h"
#include "ui/anim/af_widget.h"
#include "widgets/effects.h"

namespace sixfold {

void AF_SPRITE_ANI::Awake() {
  // Needed before SetWidget, which switches the mesh widget on or off.
  FindRenderer();
  m_isWIDGET_back = m_isWIDGET;
  SetWidget(m_isWIDGET);
  Rendering(true);
}

void AF_SPRITE_ANI::FindRenderer() {
  meshFilderObj = gameObject()->GetComponent<MeshWidget>();
  if (!meshFilderObj) meshFilderObj = gameObject()->AddComponent<MeshWidget>();
}

AF_WIDGET* AF_SPRITE_ANI::Bridge() const {
  return gameObject() ? gameObject()->GetComponent<AF_WIDGET>() : nullptr;
}

// Rewinds and lifts the pause, so that a one-shot that stopped at its end can play again. The
// chosen animation and a pending chain stay.
void AF_SPRITE_ANI::Init() {
  m_dt = 0;
  m_isPause = false;
  m_dtChange = true;
  FindRenderer();
}

// Rendering notices the new number and looks it up; false draws the first frame without advancing
// the clock. Asking for the running animation restarts it.
void AF_SPRITE_ANI::SetAnimation(int32_t id) {
  Init();
  m_visual_id = id;
  Rendering(false);
}

void AF_SPRITE_ANI::SetAnimation(const std::string& name) {
  Init();
  m_visual_name = name;
  Rendering(false);
}

int32_t AF_SPRITE_ANI::GetAnimationID() const { return m_nowAnimation ? m_nowAnimation->ID : 0; }
std::string AF_SPRITE_ANI::GetAnimationName() const { return m_nowAnimation ? m_nowAnimation->DESC : ""; }

// EndReached chains by m_next_visual_id, and only while m_isNextAuto is set, which the caller does
// separately.
void AF_SPRITE_ANI::SetNextAnimation(int32_t id) {
  m_next_visual_id = id;
  if (!m_ResData) return;
  const auto* animation = m_ResData->FindAnimation(id);
  m_next_visual_name = animation ? animation->DESC : "";
}

void AF_SPRITE_ANI::SetNextAnimation(const std::string& name) {
  m_next_visual_name = name;
  if (!m_ResData) return;
  if (const auto* animation = m_ResData->FindAnimation(std::string_view(name)))
    m_next_visual_id = animation->ID;
}

// layers holds layer indexes noted by the last mesh build, and id is compared with the whole
// MODULE_INDEX. The ticks are copies of that build's interpolated state and do not follow later
// frames.
std::vector<AF_SPRITE_ANI::TICK> AF_SPRITE_ANI::VisibleTicks(const std::vector<int32_t>& layers, int32_t id) {
  std::vector<TICK> out;
  if (!m_nowAnimation) return out;
  for (int32_t i : layers)
    if (m_nowAnimation->LAYER_ARRAY[size_t(i)].MODULE_INDEX == id && size_t(i) < m_RateTicks.size())
      out.push_back(m_RateTicks[size_t(i)]);
  return out;
}

// With several matching layers the first in layer order counts; out stays untouched when none
// shows.
bool AF_SPRITE_ANI::Get_EventPos(int32_t id, TICK& out) {
  auto ticks = VisibleTicks(m_NowEvents, id);
  if (ticks.empty()) return false;
  out = ticks.front();
  return true;
}
std::vector<AF_SPRITE_ANI::TICK> AF_SPRITE_ANI::Get_EventPos(int32_t id) {
  return VisibleTicks(m_NowEvents, id);
}
bool AF_SPRITE_ANI::Get_SlotPos(int32_t id, TICK& out) {
  auto ticks = VisibleTicks(m_NowSlots, id);
  if (ticks.empty()) return false;
  out = ticks.front();
  return true;
}
std::vector<AF_SPRITE_ANI::TICK> AF_SPRITE_ANI::Get_SlotPos(int32_t id) {
  return VisibleTicks(m_NowSlots, id);
}

void AF_SPRITE_ANI::SetSprite(const std::string& path) {
  m_mesh_name = path;
  LoadSprite(path);
}

void AF_SPRITE_ANI::LoadSprite(const std::string& path) {
  // The test looks at m_mesh_name, not at path: set the field first, as SetSprite does, or clear
  // the copy to force a load.
  if (m_mesh_name == m_mesh_name_back) return;
  Init();
  if (path.empty()) {
    // An emptied path unloads the file, so that the player is not loading again every frame.
    m_ResData.reset();
    m_nowAnimation = nullptr;
    m_mesh = {};
    PushMesh();
    m_mesh_name_back = m_mesh_name;
    return;
  }
  m_mesh = {};
  PushMesh();
  SpriteDataPtr data = AF_STM::I().GetResource_Sprite(*this, path);
  // m_mesh_name_back keeps its old value here, so the next Rendering tries the load again.
  if (!data) return;
  m_ResData = std::move(data);
  // The pointer led into the data just replaced.
  m_nowAnimation = nullptr;

  // The image is taken from the sprite file's folder: "ui/fx/star" gives "ui/fx/", a path without
  // a slash gives none.
  const size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  m_ResTexture = AF_STM::I().GetResource_Texture(*this, folder + m_ResData->img_Name);
  meshFilderObj->texture = m_ResTexture;

  aniIds.clear();
  for (const auto* animation : m_ResData->animations_order) aniIds.push_back(animation->ID);
  aniNames = m_ResData->names_order;

  // A set name wins over the number; number 0 without a name means the file's first animation.
  if (m_visual_name.empty()) {
    if (m_visual_id == 0 && !aniIds.empty()) m_visual_id = aniIds.front();
    SetVisualID(m_visual_id);
  } else {
    SetVisual(m_visual_name);
  }
  m_mesh_name_back = m_mesh_name;
}

bool AF_SPRITE_ANI::SetVisualID(int32_t id) {
  if (!m_ResData) {
    // Clearing the copy gets past LoadSprite's early return. LoadSprite selects an animation
    // itself, but m_ResData is set by then, so the calls do not go round again.
    m_mesh_name_back.clear();
    LoadSprite(m_mesh_name);
    if (!m_ResData) {
      LogError("던메로우 바이너리 빌드 파일이 없음 : {}", m_mesh_name);
      return false;
    }
  }
  const AF_SPRITE_DATA::ANIMATION* animation = m_ResData->FindAnimation(id);
  // An unknown number falls back to the first animation.
  if (!animation && !aniIds.empty()) animation = m_ResData->FindAnimation(aniIds.front());
  return MakeCurrent(animation);
}

bool AF_SPRITE_ANI::SetVisual(const std::string& name) {
  if (!m_ResData) {
    m_mesh_name_back.clear();
    LoadSprite(m_mesh_name);
    if (!m_ResData) {
      LogError("던메로우 바이너리 빌드 파일이 없음 : {}", m_mesh_name);
      return false;
    }
  }
  const AF_SPRITE_DATA::ANIMATION* animation = m_ResData->FindAnimation(std::string_view(name));
  if (!animation && !aniNames.empty())
    animation = m_ResData->FindAnimation(std::string_view(aniNames.front()));
  return MakeCurrent(animation);
}

// Name and number come from the animation found, not from the request, so after a fallback they
// match what plays and Rendering does not search again. The layers differ between animations,
// hence the full rebuild.
bool AF_SPRITE_ANI::MakeCurrent(const AF_SPRITE_DATA::ANIMATION* animation) {
  if (!animation) return false;
  m_nowAnimation = animation;
  m_visual_name = m_visual_name_back = animation->DESC;
  m_visual_id = m_visual_id_back = animation->ID;
  m_isMeshReset = true;
  return true;
}

void AF_SPRITE_ANI::Rendering(bool isDelta) {
  if (m_mesh_name != m_mesh_name_back) LoadSprite(m_mesh_name);
  if (m_isWIDGET != m_isWIDGET_back) SetWidget(m_isWIDGET);
  // Name before number: MakeCurrent overwrites both, so when both have changed the name wins.
  if (m_visual_name != m_visual_name_back) SetVisual(m_visual_name);
  if (m_visual_id != m_visual_id_back) SetVisualID(m_visual_id);
  if (!m_ResData) return;
  GetList_Render();
  if (isDelta && m_isAutoUpdate && !m_isPause)
    Update(m_isUnscaled ? Time::unscaledDeltaTime : Time::deltaTime);
}

void AF_SPRITE_ANI::SetWidget(bool on) {
  AF_WIDGET* bridge = Bridge();
  if (on) {
    if (!bridge) {
      bridge = gameObject()->AddComponent<AF_WIDGET>();
    } else if (bridge->enabled()) {
      // Switched off first, so that the enabling below is a real change.
      bridge->SetEnabled(false);
    }
    bridge->SetEnabled(true);
    bridge->depth = m_depthWIDGET;
  } else if (bridge) {
    bridge->SetEnabled(false);  // components stay on their object; a disabled bridge is no bridge
  }
  // Mesh widget and bridge take turns; one is off while the other is on.
  if (meshFilderObj) meshFilderObj->SetEnabled(!on);
  m_isWIDGET = m_isWIDGET_back = on;
}

void AF_SPRITE_ANI::SetDepth(int32_t depth) {
  // Remembered even without a bridge, since SetWidget passes it to the one it adds.
  m_depthWIDGET = depth;
  if (AF_WIDGET* bridge = Bridge()) bridge->depth = depth;
  if (meshFilderObj) meshFilderObj->depth = depth;
}

float AF_SPRITE_ANI::GetMaxTime() const {
  if (!m_nowAnimation || m_nowAnimation->FPS == 0) return 0;
  return float(m_nowAnimation->MAX_FRAME) / float(m_nowAnimation->FPS);
}

// Not wrapped here, unlike SetTime: a frame past the end is wrapped by Update or by the mesh
// build. Frame 12 at 24 FPS sets 0.5 seconds.
void AF_SPRITE_ANI::SetFrame(float frame) {
  if (!m_nowAnimation || m_nowAnimation->FPS == 0) return;  // without a frame rate the clock stays at 0
  const float time = frame / float(m_nowAnimation->FPS);
  if (time == m_dt) return;
  m_dt = time;
  m_dtChange = true;
}

void AF_SPRITE_ANI::SetFps(int32_t fps) {
  if (!m_ResData || !m_nowAnimation) return;
  if (auto* animation = m_ResData->FindAnimation(m_nowAnimation->ID)) animation->FPS = fps;
}

bool AF_SPRITE_ANI::SetTime(float seconds) {
  const float length = GetMaxTime();
  if (length > 0 && std::isfinite(seconds)) {
    // With a length of 2, 5 becomes 1; -0.5 stays negative after fmod and becomes 1.5.
    m_dt = std::fmod(seconds, length);
    if (m_dt < 0) m_dt += length;
  } else {
    m_dt = 0;
  }
  m_dtChange = true;
  return true;
}

// The end of the animation was reached; answers whether the clock goes on past it.
static bool EndReached(AF_SPRITE_ANI& player, float length, const std::vector<int32_t>& ids, float& time,
                       bool& timeChanged) {
  const auto tell = [&player] {
    if (player.m_onAnimationLastFrame) player.m_onAnimationLastFrame(player.GetAnimationName());
  };
  // A chain takes precedence over looping and stopping, and is used once even if its number is not
  // in the file.
  if (player.m_isNextAuto) {
    if (std::find(ids.begin(), ids.end(), player.m_next_visual_id) != ids.end())
      player.SetAnimation(player.m_next_visual_id);
    // Cleared before tell, so that the callback can set up another chain. The switch is done by
    // then, so the callback gets the new animation's name.
    player.m_isNextAuto = false;
    tell();
    return false;
  }
  if (!player.m_isLoop) {
    player.m_isPause = true;
    // The full length would wrap to frame 0 in the mesh build; a length of 2 stops at 1.999. max
    // keeps a zero length at 0.
    time = std::max(0.f, length - 0.001f);
    timeChanged = true;
    tell();
    return false;
  }
  tell();
  return true;
}

bool AF_SPRITE_ANI::Update(float dt) {
  if (m_isPause || !m_nowAnimation) return false;
  const float length = GetMaxTime();
  if (!(length > 0)) {
    // Without frames or frame rate the clock stands at 0; a one-shot (or a chain) ends at once, so that
    // nobody waits for it forever.
    if (m_isNextAuto || !m_isLoop) return EndReached(*this, 0, aniIds, m_dt, m_dtChange);
    return true;
  }
  // One step counts for at most 0.1 seconds, so a long stall does not race through the animation.
  dt = std::clamp(dt, 0.f, 0.1f);
  // With length 2, a clock at 1.95 and a step of 0.1 cross the end; a loop then goes on at 0.05. A
  // clock already past the end wraps without a report.
  if (m_dt < length && length <= m_dt + dt && !EndReached(*this, length, aniIds, m_dt, m_dtChange))
    return false;
  m_dt = std::fmod(m_dt + dt, length);
  m_dtChange = true;
  return true;
}

std::vector<std::string> AF_SPRITE_ANI::GetScript_List() const {
  std::vector<std::string> keys;
  if (m_ResData)
    for (const auto& [key, value] : m_ResData->script_name) keys.push_back(key);
  return keys;
}

// Null means no file or no such key. The pointer leads into the file data, so do not keep it
// across a change of sprite.
const std::string* AF_SPRITE_ANI::GetScript(const std::string& key) const {
  if (!m_ResData) return nullptr;
  const auto it = m_ResData->script_name.find(key);
  return it == m_ResData->script_name.end() ? nullptr : &it->second;
}

}  // namespace sixfold
