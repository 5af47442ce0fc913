// The developer map preview "TestMapCreate": pick a chapter class, a chapter and a stage number, and the
// generator's board, tray and a short description of the result are drawn without playing them.
#pragma once

#include <string>
#include <vector>

#include "core/model/chapter_list.h"
#include "core/model/map_creator.h"
#include "engine/game_object.h"

namespace sixfold {

class BlockController;
class Label;
class PopupList;
class TextInput;

inline constexpr const char* kTestMapCreateSceneName = "TestMapCreate";

class TestMapCreate : public Component {
 public:
  SIXFOLD_CONTROLLER(TestMapCreate)

  // --- set by the layout
  MapCreator m_mapCreator;
  PopupList* m_ClassSelectList = nullptr;
  Label* m_NameSelectLabel = nullptr;  // the chapter name shown by the name stepper
  TextInput* m_StageSelectInput = nullptr;
  GameObject* m_ControllerParent = nullptr;
  std::string m_BlockControllerTemplate;
  std::string m_BlockTemplate;
  BlockController* m_BottomPiecePlateController = nullptr;
  Label* m_InfoText = nullptr;
  // The card the tray is drawn on (centre and size in the tray's parent): each tray is scaled and placed to
  // fit inside it, whatever its number of rows. Zero: the tray stays where it was put.
  Vec2 m_TrayCardCentre{0, 0};
  Vec2 m_TrayCardSize{0, 0};

  // --- run time
  std::vector<const ChapterList::Chapter*> m_selectionList;
  const ChapterList::Chapter* m_targetSelection = nullptr;
  bool isMovingMap = false;
  Vec2 m_orignalPos{0, 0};
  Vec2 m_orignalScale{1, 1};

  void Start() override;
  void Update() override;

  void ChangedClass();
  // The name stepper's value changed to `value`.
  void ChangedName(const std::string& value);
  void ChangedStage();
  void StagePlus() { StepStage(1); }
  void StageMinus() { StepStage(-1); }
  void NamePlus() { StepName(1); }
  void NameMinus() { StepName(-1); }
  void ZoomPlus() { Zoom(0.1f); }
  void ZoomMinus() { Zoom(-0.1f); }
  void MoveMapStart();
  void MoveMap(Vec2 delta);
  void MoveMapEnd() { isMovingMap = false; }
  void OnBack();

  // The description under the board, six lines.
  static std::string Describe(const MapData& map);
  const std::vector<std::string>& ClassTexts() const { return m_classTexts; }
  const std::vector<std::string>& NameTexts() const { return m_nameTexts; }

 private:
  void StepStage(int by);
  void StepName(int by);
  void Zoom(float by);
  void Completed(const MapData& map);
  void DrawBoard(const MapData& map);
  void DrawTray(const MapData& map);
  void FitTray();
  // Hides the board, the tray and the description.
  void ClearPreview();
  std::vector<std::string> m_classTexts;
  std::vector<std::string> m_nameTexts;
  int m_nameIndex = -1;
  bool m_classChosen = false;
};

void BuildTestMapCreateScene();

}  // namespace sixfold
