// The geometry of the hexagonal board (directions, steps, neighbour orders) and the constants screens share.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace sixfold {

// Columns run left to right, rows top to bottom; odd columns (|x| mod 2 = 1) lie half a cell lower.
class GlobalDefine {
 public:
  enum class Direction : int32_t {
    This = 0,
    Up = 1,
    Down = 2,
    RightUp = 3,
    RightDown = 4,
    LeftUp = 5,
    LeftDown = 6
  };

  enum BlockColor : int32_t {
    DontSet = -2,
    None = -1,
    Colorable_Start = 0,
    Color_0 = 0,
    Color_1,
    Color_2,
    Color_3,
    Color_4,
    Color_5,
    Color_6,
    Color_7,
    Color_8,
    Color_9,
    Color_10,
    Color_11,
    Useable_Color_Max = 12,
    Empty = 12,
    Blocked_Block = 13,
    Mini_Back = 14,
    Color_Max = 15,
  };

  // Every visit of a cell's neighbours, in the generator and in board queries, follows this order.
  static constexpr std::array<Direction, 6> kSixNeighbourOrder = {Direction::Up,      Direction::Down,
                                                                  Direction::LeftUp,  Direction::LeftDown,
                                                                  Direction::RightUp, Direction::RightDown};
  // The tray fit test looks at the cell itself first.
  static constexpr std::array<Direction, 7> kCellAndNeighbourOrder = {
      Direction::This,     Direction::Up,      Direction::Down,     Direction::LeftUp,
      Direction::LeftDown, Direction::RightUp, Direction::RightDown};

  // Moves (x, y) one step; This and values outside 1..6 leave it. The parity is that of the column before.
  static void MakePosToDirection(int32_t& x, int32_t& y, Direction direction);
  // This: the six-neighbour order; a direction: its two flanking directions; anything else: empty.
  static std::vector<Direction> GetNearDirectionValue(Direction direction);

  static float LerpValue(float value, float valueMin, float valueMax, float targetMin, float targetMax);
  static int32_t LerpValue(int32_t value, int32_t valueMin, int32_t valueMax, int32_t targetMin,
                           int32_t targetMax);

  struct Colour {
    float r, g, b, a;
  };

  static constexpr std::string_view ContentsPath = "GameData/";
  static constexpr int32_t ScreenWidth = 720;
  static constexpr int32_t ScreenHeight = 1280;
  static constexpr float InchToCm = 2.54f;
  static constexpr float DragThresholdCM = 0.5f;
  static constexpr std::string_view PlayerInfoDataVer = "1";
  static constexpr std::string_view StageInfoDataVer = "1";
  static constexpr std::string_view AchiDataVer = "1";
  static constexpr std::string_view PageDot_Active = "icon_page_2";
  static constexpr std::string_view PageDot_Deactive = "icon_page_1";
  static constexpr Colour Ranking_Me = {1.f, 0.92156863f, 0.015686275f, 1.f};
  static constexpr Colour Ranking_Other = {1.f, 1.f, 1.f, 1.f};
  static constexpr int32_t ChapterTab_EnableTextSize = 54;
  static constexpr Colour ChapterTab_EnableColor = {1.f, 0.8117647f, 0.039215688f, 1.f};
  static constexpr int32_t ChapterTab_DisableTextSize = 40;
  static constexpr Colour ChapterTab_DisableColor = {0.627451f, 0.627451f, 0.627451f, 1.f};
  static constexpr int32_t RouletteMaxValue = 30;
  static constexpr std::array<std::string_view, 2> StageClearTexts_Star1 = {"Good", "Normal"};
  static constexpr std::array<std::string_view, 8> StageClearTexts_StarOther = {
      "COOL", "GREAT", "PERFECT", "NICE", "TERRIFIC", "WONDERFUL", "EXCELLENT", "AWESOME"};
  static constexpr std::string_view StageAllClearText = "CONGRATULATION";
  static constexpr std::string_view Achi_StageClear_100 = "achievement_stage_cleared__100";
  static constexpr std::string_view Achi_StageClear_1000 = "achievement_stage_cleared__1000";
  static constexpr std::string_view Achi_StageClear_2000 = "achievement_stage_cleared__2000";
  static constexpr std::string_view Achi_StageClear_3000 = "achievement_stage_cleared__3000";
  static constexpr std::string_view Achi_StageClear_5000 = "achievement_stage_cleared__5000";
  static constexpr std::string_view InApp_Item_Sku_0 = "star1100";
  static constexpr std::string_view InApp_Item_Sku_1 = "star5500";
  static constexpr std::string_view InApp_Item_Sku_2 = "star11000";
  static constexpr std::array<int32_t, 16> Block_grade_normal = {0,  1,  2,  3,  4,  7,  8,  13,
                                                                 15, 16, 17, 19, 20, 21, 22, 26};
  static constexpr std::array<int32_t, 7> Block_grade_unique = {6, 9, 11, 12, 14, 18, 25};
  static constexpr std::array<int32_t, 7> Block_grade_legendary = {5, 10, 23, 24, 27, 28, 29};

  // Pacing values kept in the guarded stored settings; an unreadable text keeps the default.
  static int32_t Public_Ad_Round();
  static void SetPublic_Ad_Round(int32_t value);
  static int32_t Public_Ad_Second();
  static void SetPublic_Ad_Second(int32_t value);
  static int32_t Public_Push_Reward();
  static void SetPublic_Push_Reward(int32_t value);
};

}  // namespace sixfold
