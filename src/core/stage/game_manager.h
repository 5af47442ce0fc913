// The controller of one stage of play, on the InGame root: it loads the stage that the selection screens
// chose, lays out the board, the pieces and the tray, runs the countdown and the hints, takes the player's
// drags and drops, and plays the clear sequence before the clear popup takes over.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/stage/block_views.h"
#include "core/stage/object_pool.h"
#include "core/stage/scene_handler.h"
#include "net/client/net_event.h"

namespace sixfold {

class BackgroundObj;
class ClockTickObj;
class Label;
class Sprite;
class TweenPosition;
class TweenScale;
class PopupBase;
class StageBonusPopupBase;

class GameManager : public Component, public Net_Event, public ISceneHandler {
 public:
  SIXFOLD_CONTROLLER(GameManager)
  static GameManager* GetInstance() { return m_GameManager; }
  static float NowTime() { return m_nowTime; }

  // --- entry and loading
  void SceneInit() override;
  void Event(int type, MSG_paser* message) override {}
  Task LoadMap(bool showEyecatch);
  void InitializeGameManager();
  void InitializeUI();

  // --- dragging and dropping
  void OnFieldBlockDown(int pieceId);
  void OnFieldBlockUp(int pieceId);
  void OnPieceMoveStart(int pieceId);
  void OnPieceMoveEnd(int pieceId);
  void MoveChecker();
  void OnBlockFieldClicked();
  void UnloadAll();
  void CheckGameClear();
  static void ForceRefreshPanels(GameObject* target);

  // --- countdown and hints
  Task SetTimer(float startTime, std::vector<int> points, std::vector<int> scores, bool isTextType);
  void GetHint();
  void ShowHint();

  // --- the clear sequence and the end of the stage
  Task GameClearAniPlay();
  // The feedback grade 1 to 5 of the time left, in percent of the start time.
  static int ClearGrade(float remainingPercent);
  // The praise word of a grade 1 to 5 (its Korean key): the board and the results say the same one.
  static const char* PraiseWord(int grade);
  Task GoGameClear();
  void GameEndPopupCallback(int action);
  Task GameLoadingTask(int action);
  void GoToStageSelectScene();
  void MoveToMapCreateScene();
  void __TEST_FUNC_GAME_FORCE_CLEAR__() {}
  void OpenSetupPopup();

  void OnBackKeyClicked();
  // --- in-stage rewards, pause and popups
  void FreeItemButtonClick();
  void Show_AD_Time();
  void Show_ShopPopup();
  void OnAppPause() { OnBackKeyClicked(); }
  void CallBack(const std::string& key);
  bool OnMessage(std::string_view method, std::string_view argument) override;
  // Runs the callback once the target is gone.
  static Task CheckPopup(Weak<GameObject> target, std::function<void()> callback);
  void GiftBoxStep(float frameTime);
  static constexpr float kGiftBoxSeconds = 900;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnPause() override;
  void OnDestroy() override;

  // --- scene references, set by the InGame root's layout
  BackgroundObj* m_Background = nullptr;
  GameObject* m_MapControllerParent = nullptr;
  GameObject* m_PieceListParent = nullptr;
  GameObject* m_PieceFieldParent = nullptr;
  GameObject* m_MovingPieceControllParent = nullptr;
  GameObject* m_MovedPieceControllParent = nullptr;
  GameObject* m_HintControllParent = nullptr;
  GameObject* m_PopupParent = nullptr;
  GameObject* m_TimerTickParent = nullptr;
  Label* m_MapNameObject = nullptr;
  GameObject* m_HintButton = nullptr;
  GameObject* m_StarObject = nullptr;
  Label* m_StarLabel = nullptr;
  Label* m_HintLabel = nullptr;
  GameObject* m_TimerObject = nullptr;
  Sprite* m_GaugeObj = nullptr;
  GameObject* m_ItemFlyDest = nullptr;
  Sprite* maplabelsprite = nullptr;
  GameObject* maplabelback = nullptr;
  GameObject* maplabelback_spec = nullptr;
  Sprite* m_clearfeedback = nullptr;
  TweenScale* m_clearfeedbackScale = nullptr;
  TweenPosition* m_clearfeedbackPosition = nullptr;
  GameObject* m_giftbox = nullptr;
  GameObject* m_freeItemButton = nullptr;
  Sprite* m_freebuttonimg = nullptr;
  Component* adbuttonani = nullptr;
  Component* hintbuttonani = nullptr;
  GameObject* LoadingObjectTemp = nullptr;
  GameObject* GameClearPopupTempObject = nullptr;
  GameObject* StageBonusPopupObject = nullptr;
  std::string m_SettingPopupTemplate;  // the options popup, opened by the settings button

  // --- state shared by the stage's parts
  std::unique_ptr<SceneObjectPool> m_pieceControllerPool, m_fieldPieceControllerPool, m_hintControllerPool;
  BlockController* m_mapController = nullptr;
  std::map<int, int> m_pieceIdControllerMappingDic;
  std::vector<GameObject*> m_pieceOrignalParent;
  std::vector<int> m_hintList;
  std::optional<std::vector<MapBlock*>> m_lastTargetMapBlockList;
  int m_movePieceId = -1;
  Vec2 m_lastMousePosition{0, 0};
  float m_mapScale = 1;
  bool m_isMapLoading = false, m_canTouchBlock = true, m_alreadyShownGameEndCheck = false,
       m_isStopped = false;
  float m_fWaitt = 0, m_fdt = 0;
  int gaugeidx = 0, m_Feedbackindex = 0;
  TaskRef m_TimerTask;
  float m_starttime = 0;
  static constexpr Vec2 m_correctionValue{0, 100};

 private:
  BlockController* PieceController(int pieceId);
  BlockController* TrayController(int pieceId);
  int PieceCount() const;
  void FitTrayToPanel();
  void SetTitleNormal(const std::string& text);
  void SetTitle(const std::string& text);
  void PaintHintButton(bool available);
  Task OpenBonus(std::string text, bool freeTitle, std::string logPrefix);
  void OpenClearPopup();
  void SaveValues(std::vector<std::pair<std::string, std::string>> values,
                  std::function<void()> done = nullptr);

  static inline GameManager* m_GameManager = nullptr;
  static inline float m_nowTime = 0;
  static const bool s_fresh;  // puts these back for a fresh start
  void WatchLoadingErrors();
  void OnLoadingError(std::string_view text);
  GameObject* OpenLoadingCover();
  void OpenPausePopup();
  void ShowAdFailure();
  void GrantFreeItem();
  void GrantGiftBox();
  Weak<GameObject> m_eyecatch;
  int m_logObserver = 0;
  bool m_breakLoop = false;
};

// The InGame root: the board's holders, the stage's buttons and bars, built under the main scene's UI root.
GameObject* BuildInGameRoot(GameObject* uiRoot);

}  // namespace sixfold
