// The PVP sample: buttons that drive the PVP requests (room list, entering and leaving a room, messages,
// data, emotions and the result) and popups that show what the server and the opponent answer.
#pragma once

#include <string>

#include "engine/game_object.h"
#include "net/client/net_event.h"

namespace sixfold {

class AF_SPRITE_ANI;
class Label;

class ScriptPVPbutton : public Component, public Net_Event {
 public:
  SIXFOLD_CONTROLLER(ScriptPVPbutton)

  // --- set by the layout
  GameObject* m_PopupParent = nullptr;
  GameObject* m_Ani_pvp = nullptr;  // the waiting animation
  Label* m_Text_Elo_me = nullptr;
  Label* m_Text_Elo_enemy = nullptr;
  Label* m_Text_Nick_enemy = nullptr;
  Label* m_Text_MoreInfo_enemy = nullptr;
  GameObject* m_Panel_Battle = nullptr;
  AF_SPRITE_ANI* m_Ani_Emotion = nullptr;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  bool OnMessage(std::string_view method, std::string_view argument) override;
  void Event(int32_t type, MSG_paser* message) override;

  void Sample_PVP_TOGGLE();
  void Sample_SEND_MESSAGE();
  void Sample_SEND_DATA();
  void CallBack(const std::string& key);
  void Sample_PVP_MESSAGE(const std::string& text);
  void Sample_PVP_DATA(const std::string& text);
  // The button's object is named "emotion,N": N is the emotion sent.
  void Sample_PVP_EMOTION(GameObject* button);
  void Sample_PVP_WIN();
  void Sample_PVP_LOST();
  void Sample_PVP_DRAW();
  void Sample_PVP_CANCEL();

 private:
  void Popup(const std::string& title, const std::string& text);
  void ShowMatchState();
  void ReadMessage(MSG_paser& message);
  void ReadResult(MSG_paser& message);
  static void SetIfChanged(Label* label, const std::string& text);
};

}  // namespace sixfold
