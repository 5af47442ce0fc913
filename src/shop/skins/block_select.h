// The block-skin selector: one page for each of the 30 skins with its nine blocks (or locks), its grade and a
// button to wear an owned skin; the worn skin is what the board draws, kept on the device as "block_select".
#pragma once

#include <cstdint>
#include <vector>

#include "ui/hub/popup_base.h"

namespace sixfold {

class Label;
class ScrollView;
class Sprite;
class ScriptPopupBlockSelect;

class BlockSelectPage : public Component {
 public:
  SIXFOLD_CONTROLLER(BlockSelectPage)
  int32_t m_nIndex = 0;
  ScriptPopupBlockSelect* m_selectui = nullptr;
  std::vector<Sprite*> m_BlockGrid;
  Label* m_Grade = nullptr;
  GameObject* m_select = nullptr;  // "selectbutton"
  GameObject* m_used = nullptr;    // "selected"

  void initialize(int32_t skin);
  void SelectClicked();
};

class ScriptPopupBlockSelect : public PopupController {
 public:
  SIXFOLD_CONTROLLER(ScriptPopupBlockSelect)
  static constexpr const char* kTemplate = "Prefabs/Popup/PopupBlockSelectui";

  ScrollView* m_Scrollview = nullptr;
  GameObject* m_CreateGrid = nullptr;
  GameObject* m_LeftArrow = nullptr;
  GameObject* m_RightArrow = nullptr;
  Label* m_indextext = nullptr;
  GameObject* m_btnBack = nullptr;
  int32_t m_CurrentBlockIndex = 0;
  std::vector<BlockSelectPage*> m_pages;

  void init_block(int32_t ignored);
  void LeftArrowClicked() { ArrowClicked(true); }
  void RightArrowClicked() { ArrowClicked(false); }
  void ArrowClicked(bool left);
  void SelectClicked(int32_t skin);
  void OnCentred();
  void ClickBack() { Close(); }
  void Start() override;
  void Update() override;
  // The distance between pages: wider on a screen broader than 0.6 of its height.
  static float CellWidth(float aspect) { return aspect > 0.6f ? 960.f : 720.f; }

 private:
  void ShowMarks();
  void ShowArrows();
  void Centre(bool animate);
  BlockSelectPage* BuildPage(int32_t skin);
  int32_t m_centredIndex = -1;
};

void RegisterBlockSelectTemplate();

}  // namespace sixfold
