// The sprite-animation player: shows one animation of a sprite-animation file on its object, keeps the
// animation's clock (looping, stopping, chaining to a next one), steps frame-animated layers, reports where
// event points and slots stand, and tints the whole. It draws through the object's mesh widget, or, in
// widget mode, through the bridge that orders and tints it among a panel's widgets.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/renderer.h"
#include "ui/anim/af_sprite_data.h"
#include "ui/anim/sx_matrix.h"

namespace sixfold {

class MeshWidget;
class AF_WIDGET;

class AF_SPRITE_ANI : public Component {
 public:
  using TICK = AF_SPRITE_DATA::TICK;
  using Color32 = AF_SPRITE_DATA::Color32;

  // --- set by the scene or the game
  std::string m_mesh_name;
  int32_t m_visual_id = 0;
  std::string m_visual_name;
  int32_t m_next_visual_id = 0;
  std::string m_next_visual_name;
  bool m_isNextAuto = false;
  bool m_isAutoUpdate = true;
  bool m_isUnscaled = false;
  bool m_isLoop = true;
  bool m_isPause = false;  // also set by the player when a one-shot animation has ended
  bool m_isBatchRender = true;
  bool m_FrameEasing = true;
  Color m_Color = Color::White();
  Color m_Color_Widget = Color::White();
  bool m_isWIDGET = false;
  int32_t m_depthWIDGET = 0;
  std::map<int32_t, int32_t> m_Replace_Module;
  std::function<void(const std::string&)> m_onAnimationLastFrame;

  // --- what screens call
  void SetAnimation(int32_t id);
  void SetAnimation(const std::string& name);
  int32_t GetAnimationID() const;
  std::string GetAnimationName() const;
  void SetNextAnimation(int32_t id);
  void SetNextAnimation(const std::string& name);
  int32_t GetNextAnimationID() const { return m_next_visual_id; }
  const std::string& GetNextAnimationName() const { return m_next_visual_name; }
  const std::vector<int32_t>& Get_AniIDs() const { return aniIds; }
  const std::vector<std::string>& Get_AniNAMEs() const { return aniNames; }
  bool Get_EventPos(int32_t id, TICK& out);
  std::vector<TICK> Get_EventPos(int32_t id);
  bool Get_SlotPos(int32_t id, TICK& out);
  std::vector<TICK> Get_SlotPos(int32_t id);
  void SetSprite(const std::string& path);
  void LoadSprite(const std::string& path);
  void InitMesh() { m_mesh_name_back.clear(); }
  void Init();
  void Rendering(bool isDelta);
  bool SetVisualID(int32_t id);
  bool SetVisual(const std::string& name);
  bool IsEmpty() const { return !m_ResData; }
  const TexturePtr& GetTexture() const { return m_ResTexture; }
  void SetWidget(bool on);
  void SetDepth(int32_t depth);

  // --- the clock
  void SetFrame(float frame);
  int32_t GetFrameNum() const { return int32_t(GetFrameFloat()); }
  float GetFrameFloat() const { return m_nowAnimation ? m_dt * float(m_nowAnimation->FPS) : 0.f; }
  int32_t GetFps() const { return m_nowAnimation ? m_nowAnimation->FPS : 0; }
  void SetFps(int32_t fps);
  int32_t GetMaxFrame() const { return m_nowAnimation ? m_nowAnimation->MAX_FRAME : 0; }
  bool SetTime(float seconds);
  float GetTime() const { return m_dt; }
  // The animation's length in seconds; 0 for an animation without frames or frame rate.
  float GetMaxTime() const;
  bool Update(float dt);

  // --- the file's script table
  std::vector<std::string> GetScript_List() const;
  const std::string* GetScript(const std::string& key) const;

  // --- the mesh build
  void ForceBuild() { m_isMeshReset = true; }
  void GetList_Render();
  void GetList_Render(int32_t frame) { GetList_Render(float(frame)); }
  void GetList_Render(float frame);
  int32_t Check_FrameAni(const AF_SPRITE_DATA::MODULE*& module, const TICK& tick, int32_t moduleId,
                         int32_t n);
  static float FLOAT(float value);

  // The mesh as last pushed, in sheet pixels, y up.
  struct Mesh {
    std::vector<Vec3> vertices;
    std::vector<Vec2> uv;  // v = 0 at the sheet's bottom
    std::vector<Color32> colors;
    std::vector<int> triangles;
    std::string name;
  };
  const Mesh& mesh() const { return m_mesh; }
  const std::vector<int32_t>& NowEvents() const { return m_NowEvents; }
  const std::vector<int32_t>& NowSlots() const { return m_NowSlots; }
  bool timeChanged() const { return m_dtChange; }
  // What the last build pushed; tests read these.
  bool m_isMeshReset = true, m_isVertexReset = false, m_isColorReset = false, m_isUvReset = false;

  void Awake() override;
  void Update() override { Rendering(true); }

 private:
  friend class AF_WIDGET;
  AF_WIDGET* Bridge() const;
  void FindRenderer();
  void PushMesh();
  void EmitModuleLayer(const AF_SPRITE_DATA::LAYER& layer, const AF_SPRITE_DATA::MODULE& module,
                       const TICK& w, bool visible);
  void EmitUv(const AF_SPRITE_DATA::LAYER& layer, const AF_SPRITE_DATA::MODULE& module);
  void EmitColour(const TICK& w, bool visible, int vertices);
  bool FindKeyPair(const AF_SPRITE_DATA::LAYER& layer, float f, const TICK*& a, const TICK*& b) const;
  bool MakeCurrent(const AF_SPRITE_DATA::ANIMATION* animation);
  void EndOfAnimation();
  std::vector<TICK> VisibleTicks(const std::vector<int32_t>& layers, int32_t id);

  SpriteDataPtr m_ResData;
  TexturePtr m_ResTexture;
  const AF_SPRITE_DATA::ANIMATION* m_nowAnimation = nullptr;
  float m_dt = 0;
  bool m_dtChange = true;
  int32_t m_visual_id_back = 0;
  std::string m_visual_name_back, m_mesh_name_back;
  bool m_isWIDGET_back = false;
  Color m_Color_back = Color::White(), m_Color_Widget_back = Color::White();
  std::vector<int32_t> aniIds;
  std::vector<std::string> aniNames;
  std::vector<int32_t> m_NowEvents, m_NowSlots;
  std::vector<TICK> m_RateTicks;
  std::vector<int32_t> _last_Module_ids;
  std::string m_path_spb, m_path_png;
  MeshWidget* meshFilderObj = nullptr;
  Mesh m_mesh;
  std::vector<Vec3> _vertices;
  std::vector<Vec2> _uv;
  std::vector<int> _triangles;
  std::vector<Color32> _colors;
  SxMatrix __matrix;

  friend class AF_STM;
};

}  // namespace sixfold
