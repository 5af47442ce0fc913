// The puzzle's views: hexagon blocks grouped by block controllers. A controller is the board, a piece, a
// piece in the tray or a hint; it lays its blocks out on the hexagonal grid, colours them and routes their
// touches to the stage. A block is one hexagon with its picture, its touch area and its burst.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "core/stage/object_pool.h"
#include "engine/physics.h"
#include "widgets/touch.h"

namespace sixfold {

class Sprite;
class Particles;
class TweenAlpha;
class TweenScale;
class BlockController;
class MapBlock;

// What the blocks ask of the stage, which sets it (the stage controller lies above the views).
struct BlockEvents {
  std::function<void(int pieceId)> onFieldBlockDown, onFieldBlockUp, onPieceMoveStart, onPieceMoveEnd;
  std::function<void()> onBlockFieldClicked;
  // The block skin the player wears, 0 to 29.
  std::function<int()> blockSkin;
};
BlockEvents& StageBlockEvents();

class HexaBlock : public Component {
 public:
  static constexpr std::array<int, 30> kDefaultIndex = {0,  1,  2,  3,  4,  7,  8,  13, 15, 16,
                                                        17, 19, 20, 21, 22, 26, 6,  9,  11, 12,
                                                        14, 18, 25, 5,  10, 23, 24, 27, 28, 29};
  std::array<int, 30> m_nIndexArr = kDefaultIndex;
  Sprite* m_blockImage = nullptr;
  Sprite* m_blockOutLine = nullptr;
  Particles* m_blockParticle = nullptr;
  std::vector<SphereCollider*> m_colliderList;
  std::vector<float> m_colliderOrignalRadList;

  void Start() override { CaptureRadii(); }
  // The atlas and sprite of a colour in the skin the player wears.
  std::pair<std::string, std::string> TypeToSpriteName(int colour) const;
  int CurrentColor() const { return m_nowColor; }
  void MakeActive(bool active) { gameObject()->SetActive(active); }
  void SetColor(int colour);
  void SetController(BlockController* controller) { m_parentController = Weak<BlockController>(controller); }
  BlockController* Controller() const { return m_parentController.Get(); }
  virtual void OnPointerDown();
  virtual void OnPointerUp();
  // The board cell under this block, or none when it is taken or there is none; says whether it is over the
  // board.
  MapBlock* GetRaycastToMap(bool& isOnTheMap);
  void PlayParticle();
  float GetDistanceOfPoint(float x, float y) const;
  int GetControllerType() const;
  void StartPop();
  void StopPop();
  void ChangeColliderScale(float to);
  void ShowOutLine(bool enable);

 protected:
  void CaptureRadii();
  Weak<BlockController> m_parentController;
  int m_nowColor = -1;
};

class MapBlock : public HexaBlock {
 public:
  Sprite* m_targetBlockImg = nullptr;
  int BlockId() const { return m_blockId; }
  void SetBlockId(int id) { m_blockId = id; }
  void SetTargetBlockImg(int colour);
  // A placed piece lies over this cell (a blocked cell always passes).
  bool CheckMapRaycastIsHitByBlock();

 private:
  int m_blockId = -1;
};

class HintBlock : public HexaBlock {
 public:
  TweenAlpha* m_flicker = nullptr;
  void SetBlockFlicker(bool enable);
};

// The touch area of a block: a press and a release go to its block.
class BlockTouch : public Component, public PointerTarget {
 public:
  void OnPress(bool down) override;
};

class BlockController : public Component {
 public:
  enum class ControllerType {
    None = 0,
    Map = 1,
    NormalBlock = 2,
    MovingBlock = 3,
    HintBlock = 4,
    BottomListBlock_Enable = 5,
    BottomListBlock_Disable = 6
  };
  static constexpr float HalfOfRangeOut_Normal = 45, HalfOfRangeOut_Map = 45, HalfOfRangeOut_Field = 15;
  static constexpr float HalfOfRangeIn_Normal = 38, HalfOfRangeIn_Map = 38,
                         HalfOfRangeIn_Field = 15 * 0.86602545f;

  int Id() const { return m_id; }
  void SetId(int id) { m_id = id; }
  ControllerType CurrentType() const { return m_type; }
  void SetCurrentType(ControllerType type) { m_type = type; }
  int CurrentColor() const { return m_color; }
  bool IsCanMove() const { return m_isCanMove; }
  void SetIsCanMove(bool v) { m_isCanMove = v; }
  bool IsClicked() const { return m_isClicked; }
  void SetIsClicked(bool v) { m_isClicked = v; }
  Vec2 ZeroPosition() const { return m_zeroPosition; }
  MapBlock* m_lastMapToChecked = nullptr;

  void InitializeController(const std::string& blockTemplate, ControllerType type, int colour);
  void MakeAllBlocksInactive() { m_blockList.DisableAllObjects(); }
  void ChangeColor(int colour);
  void SetOrgPositionNow();
  HexaBlock* CreateBlockAt(int x, int y, float centreX, float centreY, int colour);
  BlockController* SetScale(float s);
  void SetBlocksScale(float v);
  void SetColliderScale(float to);
  void Map_SetToColor(const std::vector<MapBlock*>& cells, int colour);
  void Normal_PlayParticle();
  void Normal_StartBlockPop();
  void Normal_StopBlockPop();
  void Normal_ShowOutLine(bool enable);
  void Hint_ScaleTween();
  void Hint_SetFlicker(bool enable);
  // The board cells under every block, one each, or none when the piece does not fit; whether any block is
  // over the board.
  std::optional<std::vector<MapBlock*>> GetRaycastToMap(bool& isOnTheMap);
  void MoveToLastTarget();
  void MoveToZeroPosition(std::function<void()> callback);
  bool Map_CheckGameEndRaycast();
  float GetNearValueOfPointer(float x, float y);
  virtual void OnBlockPointerDown();
  virtual void OnBlockPointerUp();

  // The active blocks, a prefix of the pool.
  std::vector<HexaBlock*> ActiveBlocks();
  int ActiveBlockCount() { return m_blockList.ActiveCount(); }
  // Flying back to the tray.
  bool Flying() const { return m_MoveToOrignalPosTask.Running(); }

 private:
  int ApplyColourRule(int colour) const;
  Task MoveToZeroPosition_Task(std::function<void()> callback);
  int m_id = -1;
  SceneObjectPool m_blockList;
  ControllerType m_type = ControllerType::None;
  int m_color = -1;
  bool m_isCanMove = true;
  bool m_isClicked = false;
  Vec2 m_zeroPosition{0, 0};
  TaskRef m_MoveToOrignalPosTask;
  TweenScale* m_hintTween = nullptr;
};

// The board's hexagon templates and the controller template, registered with the engine.
void RegisterBlockTemplates();
inline constexpr const char* kPieceBlockTemplate = "Prefabs/InGame/PieceBlock";
inline constexpr const char* kMapBlockTemplate = "Prefabs/InGame/MapBlock";
inline constexpr const char* kFieldBlockTemplate = "Prefabs/InGame/FieldBlock";
inline constexpr const char* kHintBlockTemplate = "Prefabs/InGame/HintBlock";
inline constexpr const char* kBlockControllerTemplate = "Prefabs/InGame/BlockController";

}  // namespace sixfold
