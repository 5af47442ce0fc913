// The roulette: a wheel of eight rewards in hints and gold. The reward is drawn from the weights of the game
// data file "Roulette", the wheel spins to it, and the hints and gold are granted and saved. The first spin
// of an opening is free; each further spin costs a rewarded video; every spin uses up the roulette gauge.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/client/net_event.h"
#include "platform/files/game_table.h"
#include "ui/hub/popup_base.h"

namespace sixfold {

class Label;

class ScriptPopupRoulette : public PopupController, public Net_Event {
 public:
  SIXFOLD_CONTROLLER(ScriptPopupRoulette)
  static constexpr const char* kTemplate = "Prefabs/Popup/PopupRoulette";
  static constexpr int32_t kSectors = 8;
  static constexpr const char* kVideoPlace = "룰렛 돌리기 광고";
  enum UI_STATE { CREATED = 0, READY_TOUCH = 1, SHOW = 2, CLOSE_ANI = 3, CLOSED = 4 };

  struct RoulettePercent {
    int32_t Id = 0, Reward = 0, Reward1 = 0, Probability = 0;
  };
  static inline std::vector<RoulettePercent> m_percentList;
  static inline int32_t m_percentFullValue = 0;
  static inline bool m_loaded = false;
  // Reads the file once for the process; only the first eight entries have a sector.
  static void LoadJson();
  static void LoadJsonText(const std::string& text);
  // Refuses a table with a member that is no whole number, a reward or weight below 0, or no weight at all.
  static std::optional<std::vector<RoulettePercent>> ParseTable(std::string_view text, TableProblem& problem);
  // The entry a draw falls on, walking the weights in order; -1 when there is none.
  static int32_t EntryForDraw(int32_t draw);
  // The wheel's end angle for a sector: twenty turns back and half a sector.
  static float TargetAngle(int32_t sector) { return float(sector) * 45.f - 7222.5f; }

  bool m_is_popup = false;
  GameObject* m_Spiner = nullptr;
  std::vector<Label*> m_RewardList;
  std::vector<GameObject*> m_RewardIcons;
  GameObject* m_StartButton = nullptr;
  GameObject* m_CloseButton = nullptr;
  GameObject* m_AdImg = nullptr;
  std::vector<GameObject*> alpha;  // the wheel's lights
  bool m_isRunning = false;
  bool isSecond = false;
  int32_t m_targetPercent = -1;

  void Init(bool isPopup);
  // Opened by its template alone (the menu's opener), it sets itself up as a popup.
  void Start() override {
    if (!m_initialised) Init(true);
  }
  void StartRoulette();
  void Showman();
  void CallBack(const std::string& key);
  void ClickClose() { Close(); }
  void Close() override;
  void Update() override;
  bool OnMessage(std::string_view method, std::string_view argument) override;
  void Event(int32_t type, MSG_paser* message) override;

 protected:
  void OnBack() override;
  int StateClosing() const override { return CLOSE_ANI; }
  int StateClosed() const override { return CLOSED; }

 private:
  static void Use(std::vector<RoulettePercent> table);
  void Spin();
  Task ShowTask();
  bool m_videoPending = false;
  bool m_closeWhenReady = false;
  bool m_initialised = false;
  float m_spinFrom = 0, m_spinTo = 0, m_spinTime = -1;
  float m_lightTime = 0;
};

GameObject* PopupRoulette(Component* sender, GameObject* parent);
void RegisterRouletteTemplate();

}  // namespace sixfold
