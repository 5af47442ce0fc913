// The login-reward calendar: a slot for each day with the day's goods, a check on each day already attended
// and a bouncing check on today's slot. The goods come from the public value "login_goods", the days from the
// player's value "login_reward"; the server grants them at the day's first login, the popup only shows them.
#pragma once

#include <string>
#include <vector>

#include "net/client/net_event.h"
#include "net/client/net_st.h"
#include "ui/hub/popup_base.h"

namespace sixfold {

class ScriptPopupAttendance : public PopupController, public Net_Event {
 public:
  SIXFOLD_CONTROLLER(ScriptPopupAttendance)
  static constexpr const char* kTemplate = "Prefabs/Popup/PopupAttendance";
  static constexpr int kDays = 7;
  enum UI_STATE { CREATED = 0, OPEN_ANI = 1, READY_TOUCH = 2, CALL_REWARD = 3, CLOSE_ANI = 4, CLOSED = 5 };

  void Awake() override;
  void Start() override;
  void Update() override;
  void Init_Callback(Component* sender, const std::string& method, const std::string& returnKey);
  void Close() override;
  void ClickClose() { Close(); }
  void Event(int32_t type, MSG_paser* message) override;

  // One entry of "login_goods": the slot's day and its goods.
  struct Goods {
    int32_t day = 0;
    std::string item;
    int32_t count = 0;
  };
  // The entries that can be read; an entry that cannot is skipped, an empty day token ends the list.
  static std::vector<Goods> ReadGoods(MSG_paser& reply);
  // The days attended as the server keeps them; an empty or unreadable value is 0.
  static int32_t ReadDays(const std::string& field);

  GameObject* m_panel = nullptr;
  std::string m_day_zero_name = "Day0";
  GameObject* m_check = nullptr;

 protected:
  int StateCreated() const override { return CREATED; }
  int StateReady() const override { return READY_TOUCH; }
  int StateClosing() const override { return CLOSE_ANI; }
  int StateClosed() const override { return CLOSED; }
  void OnClosingEnded() override;

 private:
  void Build();
  Task Watch(Net_ST::Record record);
  GameObject* Slot(int32_t day) const;
  void ShowGoods(const Goods& goods);
  void ShowDays(int32_t days);
  PopupReply m_Callback_Btn;
  std::string m_Callback_return;
};

void RegisterAttendanceTemplate();

}  // namespace sixfold
