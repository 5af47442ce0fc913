/*
 * Pages through the animations of one file, one page to an animation name. Init_Callback stores
 * the answer and the wished page, Start bounds that page and InfoReset draws it; the buttons
 * change m_pageNow and call InfoReset again. Close only notes whether an answer is due, and
 * OnClosingEnded sends it.
 */
#include "ui/popups/popup_tutorial.h"

#include <algorithm>

#include "base/log.h"
#include "ui/anim/af_sprite_ani.h"
#include "ui/hub/stm.h"
#include "widgets/label.h"

namespace sixfold {

// Tied to the animation's name, not the page number, so a new order in the file keeps line and
// picture together; an unknown name gives an empty line.
std::string ScriptPopupTutorial::PageText(const std::string& animationName) {
  if (animationName == "TUTORIAL_DRAG") return "트레이의 조각을 끌어서 보드의 빈칸에 놓으세요.";
  if (animationName == "TUTORIAL_CLEAR") return "빈칸을 모두 채우면 스테이지 클리어!";
  if (animationName == "TUTORIAL_HINT")
    return "빨리 깰수록 별이 많아요. 막히면 전구가 조각 하나의 자리를 알려줘요.";
  return "";
}

void ScriptPopupTutorial::Init_Callback(Component* sender, const std::string& method, const std::string& key,
                                        int32_t startPage) {
  if (sender && !method.empty()) {
    m_Callback_return = key;
    m_Callback_Btn = {Weak<Component>(sender), method};
  }
  m_pageNow = startPage;
}

// Init_Callback has to come first, as its page is bounded only here: of 3 pages, 7 becomes 2 and
// -1 becomes 0.
void ScriptPopupTutorial::Start() {
  m_UI_SATATE = CREATED;
  m_pageMax = m_info_ani ? int32_t(m_info_ani->Get_AniNAMEs().size()) : 0;
  // A file without animations has no page to show: the counter and the arrows stay hidden.
  m_pageNow = std::max(0, std::min(m_pageMax - 1, m_pageNow));
  InfoReset();
}

void ScriptPopupTutorial::InfoReset() {
  const bool any = m_pageMax > 0;
  if (m_buttonR) m_buttonR->SetActive(m_pageNow < m_pageMax - 1);
  if (m_buttonL) m_buttonL->SetActive(any && m_pageNow > 0);
  if (m_page_info)
    m_page_info->SetText(any ? std::to_string(m_pageNow + 1) + "/" + std::to_string(m_pageMax) : "");
  if (!any || !m_info_ani) {
    if (m_page_text) m_page_text->SetText("");
    return;
  }
  const std::string name = m_info_ani->Get_AniNAMEs()[size_t(m_pageNow)];
  m_info_ani->SetAnimation(name);
  if (m_page_text) m_page_text->SetText(PageText(name));
  if (m_buttonOk)
    if (GameObject* label = m_buttonOk->Find("Label"))
      if (auto* l = label->GetComponent<Label>()) l->SetText(m_pageNow >= m_pageMax - 1 ? "확인" : "다음");
}

void ScriptPopupTutorial::Button_OK() {
  if (!Ready()) return;
  // The right arrow runs this too, but InfoReset hides it on the last page, where OK closes.
  if (m_pageNow >= m_pageMax - 1) {
    Close();
    return;
  }
  ++m_pageNow;
  InfoReset();
}

void ScriptPopupTutorial::Button_BACK() {
  if (!Ready() || m_pageNow <= 0) return;
  --m_pageNow;
  InfoReset();
}

void ScriptPopupTutorial::Close() {
  if (!Ready()) return;
  // Set before the base Close, so the flag stands whenever OnClosingEnded comes; an ending that
  // skips this method sends no answer.
  m_answerAtEnd = m_Callback_Btn.Set();
  LogInfo("튜토리얼 닫기 요청");
  PopupController::Close();
}

void ScriptPopupTutorial::OnClosingEnded() {
  if (m_answerAtEnd) m_Callback_Btn.Deliver(m_Callback_return);
}

}  // namespace sixfold
