// Account deletion: the player may leave a parting word, the server deletes the account, and the device
// forgets it before the game starts over from the start-up scene with a new guest.
#pragma once

#include <memory>
#include <string>

#include "engine/task.h"
#include "net/client/net_event.h"
#include "ui/hub/popup_base.h"

namespace sixfold {

class TextInput;

class ScriptPopupLeaveAccount : public PopupController, public Net_Event {
 public:
  SIXFOLD_CONTROLLER(ScriptPopupLeaveAccount)
  static constexpr const char* kTemplate = "Prefabs/Ui_Popup/PopupLeaveAccount";
  enum UI_STATE { CREATED = 0, OPEN_ANI = 1, READY_TOUCH = 2, CALL_KILLME = 3, CLOSE_ANI = 4, CLOSED = 5 };

  TextInput* m_textbox_testament = nullptr;

  void Awake() override;
  bool OnMessage(std::string_view method, std::string_view argument) override;
  void Event(int32_t type, MSG_paser* message) override;
  void Click_LeaveAccount();
  void CallBack(const std::string& key);
  void Close() override;
  bool Waiting() const { return m_UI_SATATE == CALL_KILLME; }

  // Forgets everything of the deleted account on the device: the guarded settings (but for the three that
  // outlive an account), the chosen block skin and what the running game holds in memory.
  static void ForgetAccount();

 protected:
  int StateCreated() const override { return CREATED; }
  int StateReady() const override { return READY_TOUCH; }
  int StateClosing() const override { return CLOSE_ANI; }
  int StateClosed() const override { return CLOSED; }

 private:
  void Build();
  void Offline();
  void Deleted();
  Task CheckAccountKept(int32_t type, std::shared_ptr<MSG_paser> message);
  bool m_checking = false;  // the server is asked whether it still knows the account
};

// The main menu's confirmation: yes answers "ok_탈퇴한다" to the sender's CallBack.
void OpenLeaveAccountConfirm(Component* sender, GameObject* parent);
// The deletion popup itself, once the wish is confirmed.
GameObject* OpenLeaveAccount(GameObject* parent);
void RegisterLeaveAccountTemplate();

}  // namespace sixfold
