/*
 * Asks the player for a store rating and stores the choice under FIVE_STAR_VIEW: "0" for later,
 * "end" for never and for having gone to the store. Start draws the card, a button saves its value
 * and closes, and the reply given to Init_Callback goes out when the closing animation ends.
 */
#include "ui/popups/popup_five_star.h"

#include "base/fresh_state.h"
#include "engine/engine.h"
#include "net/store/guarded_store.h"
#include "ui/components/localization_label_extension.h"
#include "ui/hub/popup_frame.h"
#include "ui/hub/stm.h"
#include "widgets/layout.h"
#include "widgets/theme.h"

namespace sixfold {

namespace {
// What this part keeps for the program's life, put back for a fresh start.
[[maybe_unused]] const bool kFreshValues = [] {
  KeepInitialValues(ScriptPopupFiveStar::openStorePage);
  return true;
}();
}  // namespace

void ScriptPopupFiveStar::Init_Callback(Component* sender, const std::string& method,
                                        const std::string& key) {
  // Without a sender or a method the reply stays unset, and the popup still works and closes.
  if (!sender || method.empty()) return;
  m_Callback_return = key;
  m_Callback_Btn = {Weak<Component>(sender), method};
}

void ScriptPopupFiveStar::Button_NEVER() {
  // The check comes before the save, so a refused click leaves the stored value as it was.
  if (!Ready()) return;
  GuardedStore::Current().SaveText("FIVE_STAR_VIEW", "end");
  Close();
}

void ScriptPopupFiveStar::Button_AFTER() {
  if (!Ready()) return;
  GuardedStore::Current().SaveText("FIVE_STAR_VIEW", "0");
  Close();
}

void ScriptPopupFiveStar::Button_RATING() {
  if (!Ready()) return;
  // The store page is optional: with none set, the choice is still stored as "end" and the popup
  // closes.
  if (openStorePage) openStorePage();
  GuardedStore::Current().SaveText("FIVE_STAR_VIEW", "end");
  Close();
}

void ScriptPopupFiveStar::Start() {
  using namespace ui;
  std::vector<Node> stars;
  // The stars are plain pictures, not buttons; no score is read from them.
  for (int i = 0; i < 5; ++i) stars.push_back(Picture("icons", "star-fill", {76, 76}, theme::kPieces[1]));
  Node layout = Dialog(
      "별점 평가", Column({Row(stars, 8), Body("게임이 즐거우셨나요? 별점을 남겨 주세요!"),
                           Btn(ButtonStyle::Primary, "평가하기", HANDLER(Button_RATING), {360, 96}),
                           Row({Btn(ButtonStyle::Secondary, "나중에", HANDLER(Button_AFTER), {230, 84}),
                                Btn(ButtonStyle::Plain, "다시 보지 않기", HANDLER(Button_NEVER), {230, 84})},
                               20)},
                          28));
  layout.Build(gameObject()->Find("Card"), 10);
  TranslateLabels(gameObject()->Find("Card"));
}

void RegisterPopupFiveStarTemplate() {
  RegisterPopupTemplate<ScriptPopupFiveStar>(ScriptPopupFiveStar::kTemplate, "PopupFiveStar");
}

}  // namespace sixfold
