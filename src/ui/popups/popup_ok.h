// The message popup: OK alone, or yes and no. It answers its opener once, for the click that closes it; the
// back key does what the cancel button does when there is one, else what OK does.
#pragma once

#include <functional>
#include <string>

#include "net/wire/msg_paser.h"
#include "ui/hub/popup_base.h"

namespace sixfold {

class Button;
class Label;

class ScriptPopupOk : public PopupController {
 public:
  SIXFOLD_CONTROLLER(ScriptPopupOk)
  static constexpr const char* kTemplate = "Prefabs/Ui_Popup/PopupOk";

  void init_ok(Component* sender, const std::string& method, const std::string& key, const std::string& title,
               const std::string& message);
  void init_ok(Component* sender, std::function<void()> callback, const std::string& title,
               const std::string& message);
  void init_yes_no(Component* sender, const std::string& okMethod, const std::string& okKey,
                   const std::string& cancelMethod, const std::string& cancelKey, const std::string& title,
                   const std::string& message);
  void Event(int type, MSG_paser* message) {}
  void Button_OK() {}
  void Button_CANCEL() {}

  // The buttons' and the shade's clicks.
  void ClickOk();
  void ClickCancel();
  void ClickShade();
  // Whether the OK or the cancel button hands an answer to the opener, besides closing the popup.
  bool Answers(bool ok) const { return ok ? m_okReply.Set() || bool(m_callback) : m_cancelReply.Set(); }

  GameObject* m_titleLabel = nullptr;
  GameObject* m_textLabel = nullptr;
  GameObject* m_BtnOk = nullptr;
  GameObject* m_BtnCancel = nullptr;
  GameObject* m_BtnClose = nullptr;
  std::string m_Ok_return;
  std::string m_Cancel_return;

 protected:
  void OnBack() override;

 private:
  void Build(const std::string& title, const std::string& message, bool twoButtons);
  // Answers at most once: the first click that closes the popup.
  void Answer(bool ok);
  PopupReply m_okReply, m_cancelReply;
  std::function<void()> m_callback;
  bool m_twoButtons = false;
  bool m_shadeCancels = false;
};

}  // namespace sixfold
