// The block-skin gacha: a capsule machine that draws a skin for 15 gold or for a rewarded video and shows the
// win; the gold and video buttons grey themselves out when they cannot be used; the panel also opens the
// skin selector.
#pragma once

#include <cstdint>
#include <string>

#include "ui/hub/popup_base.h"

namespace sixfold {

class AF_SPRITE_ANI;
class Button;
class Label;
class Sprite;

class ScriptGachaUI : public PopupController {
 public:
  SIXFOLD_CONTROLLER(ScriptGachaUI)
  static constexpr const char* kTemplate = "Prefabs/Popup/BlockGachaPanel";
  static constexpr int32_t kGoldCost = 15;
  static constexpr const char* kVideoPlace = "룰렛 돌리기 광고";

  GameObject* m_btnStart = nullptr;
  Sprite* m_btnIcon = nullptr;
  GameObject* m_goldrewardbtn = nullptr;
  Button* m_btnAd = nullptr;
  GameObject* m_btnBack = nullptr;
  GameObject* m_btnBlock = nullptr;
  GameObject* m_machine = nullptr;     // what shakes while a capsule comes
  AF_SPRITE_ANI* m_capsule = nullptr;  // the capsule, rocking until a draw opens it
  Label* m_coin = nullptr;
  int32_t nsprite = 1;
  float fdt = 0;
  bool bisgold = false;

  void Start() override;
  void Update() override;
  void StartGacha();
  void StartADGacha();
  void StartGachaAD();
  void EndGacha();
  void OpenBlockUI(int32_t ignored = 0);
  void ClickBack() { Close(); }
  void Close() override;
  // Whether a draw or its video is under way: the panel then neither closes nor starts another.
  bool Busy() const { return m_running || m_videoPending; }

  static GameObject* PopupBlockReward(Component* sender, GameObject* parent, int32_t skin, bool isNew,
                                      const std::string& method, const std::string& returnKey);
  static GameObject* PopupBlockSelect(int32_t index, GameObject* parent);

 protected:
  void OnBack() override;

 private:
  void RunMachine();
  Task Machine();
  bool m_running = false;
  bool m_videoPending = false;
};

// Greys the gold draw out below its price.
class GachaButton : public Component {
 public:
  SIXFOLD_CONTROLLER(GachaButton)
  Label* m_cost = nullptr;
  void Start() override { Update(); }
  void Update() override;
};

// Greys the video draw out for three hours after the time stored under "adtime".
class AdGachabutton : public Component {
 public:
  SIXFOLD_CONTROLLER(AdGachabutton)
  Label* m_timelabel = nullptr;
  GameObject* m_adicon = nullptr;
  GameObject* m_timeicon = nullptr;
  void Update() override;
  bool Usable() const { return m_usable; }

 private:
  bool m_usable = true;
};

// The win of one draw: the skin's nine blocks, its grade and, for a skin not owned before, the "new" mark.
class ScriptPopupBlockReward : public PopupController {
 public:
  SIXFOLD_CONTROLLER(ScriptPopupBlockReward)
  static constexpr const char* kTemplate = "Prefabs/Popup/PopupBlockReward";
  void init_reward(Component* sender, const std::string& method, const std::string& returnKey, int32_t skin,
                   bool isNew);
  void ClickOk();
  GameObject* m_new = nullptr;
  GameObject* m_BtnOk = nullptr;
  std::string m_Ok_return;
  int32_t m_skin = 0;

 protected:
  void OnBack() override { ClickOk(); }

 private:
  PopupReply m_reply;
  bool m_answered = false;
};

void RegisterGachaUITemplates();

}  // namespace sixfold
