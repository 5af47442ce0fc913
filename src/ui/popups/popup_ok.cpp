/*
 * Takes the player's answer to a message popup and hands it to the opener. An init function stores
 * the replies and calls Build; the OK, cancel, shade and back inputs all end in Answer, which
 * closes the popup and delivers one side.
 */
#include "ui/popups/popup_ok.h"

#include "engine/engine.h"
#include "widgets/button.h"

namespace sixfold {

void ScriptPopupOk::init_ok(Component* sender, const std::string& method, const std::string& key,
                            const std::string& title, const std::string& message) {
  // With no sender or method there is nobody to answer, and OK merely closes the popup.
  if (sender && !method.empty()) {
    m_Ok_return = key;
    m_okReply = {Weak<Component>(sender), method};
  }
  Build(title, message, false);
}

void ScriptPopupOk::init_ok(Component* sender, std::function<void()> callback, const std::string& title,
                            const std::string& message) {
  // The sender is not kept in this form, so whatever the callback captures must itself live until
  // the click.
  m_callback = std::move(callback);
  Build(title, message, false);
}

void ScriptPopupOk::init_yes_no(Component* sender, const std::string& okMethod, const std::string& okKey,
                                const std::string& cancelMethod, const std::string& cancelKey,
                                const std::string& title, const std::string& message) {
  if (sender && !okMethod.empty()) {
    m_Ok_return = okKey;
    m_Cancel_return = cancelKey;
    m_okReply = {Weak<Component>(sender), okMethod};
    if (!cancelMethod.empty()) m_cancelReply = {Weak<Component>(sender), cancelMethod};
  }
  m_shadeCancels = true;
  Build(title, message, true);
}

void ScriptPopupOk::Answer(bool ok) {
  if (!Ready()) return;
  // Closing first: what the answer opens in this popup's place is not refused for it.
  Close();
  if (ok) {
    m_okReply.Deliver(m_Ok_return);
    if (m_callback) Engine::Guard("popup callback", m_callback);
  } else {
    m_cancelReply.Deliver(m_Cancel_return);
  }
}

void ScriptPopupOk::ClickOk() { Answer(true); }
void ScriptPopupOk::ClickCancel() { Answer(false); }
// The shade counts as OK in a message with one button and as cancel in a yes/no question.
void ScriptPopupOk::ClickShade() { Answer(!m_shadeCancels); }

void ScriptPopupOk::OnBack() {
  // The cancel button is built only for two buttons; otherwise the pointer stays null and back
  // means OK.
  if (m_BtnCancel && m_BtnCancel->activeSelf())
    ClickCancel();
  else
    ClickOk();
}

}  // namespace sixfold
