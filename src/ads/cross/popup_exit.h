// The exit confirmation and the more-games view: one popup with two faces. Both carry the list of the maker's
// other games, scroll it by themselves and offer a visit reward: a player who opens the maker's page from the
// popup and comes back receives 20 stars, at most once a day. The exit face shows a single rectangle ad at
// the top of the screen; the more-games face keeps the banner hidden and adds a row of the games' icons.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "ads/promo_rows.h"
#include "base/clock.h"
#include "base/dates.h"
#include "net/client/net_event.h"
#include "ui/hub/popup_base.h"

namespace sixfold {

class Label;

class ScriptPopupExit : public PopupController, public Net_Event {
 public:
  SIXFOLD_CONTROLLER(ScriptPopupExit)
  static constexpr const char* kTemplate = "Prefabs/Popup/PopupExit";
  enum POPUP_TYPE { EXIT = 0, OTHERS = 1 };
  static constexpr int kVisitReward = 20;
  // The windows of the two lists and their rows: two posters and four icons fill a window side by side, so a
  // turn of the list shows whole rows.
  static constexpr Vec2 kPosterList{560, 170}, kPosterRow{264, 141};
  static constexpr Vec2 kIconList{560, 130}, kIconRow{112, 112};
  static constexpr float kPosterCell = kPosterList.x / 2, kIconCell = kIconList.x / 4;
  static constexpr const char* kNextRewardKey = "OTHER_GAME_NEXT_REWARD_TIME";
  // How far the exit face's card, and the cards it opens, stand below the middle: clear of the rectangle ad.
  static constexpr float kBelowTheAd = -250;

  void init_yes_no(Component* sender, const std::string& okMethod, const std::string& okKey,
                   const std::string& cancelMethod, const std::string& cancelKey, const std::string& title,
                   const std::string& text, POPUP_TYPE type);
  void Event(int32_t, MSG_paser*) override {}  // the click log's replies are not read
  bool OnMessage(std::string_view method, std::string_view argument) override;
  void CallBack(const std::string& key);

  void Click_URL(GameObject* row);
  void Press_URL();
  void Click_OUR_COMPANY();
  void ClickOk();
  void ClickCancel();
  void ActiveFbNativeAd() {}

  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnResume() override;
  void OnDestroy() override;

  POPUP_TYPE m_popup_type = EXIT;
  GameObject* m_titleLabel = nullptr;
  GameObject* m_textLabel = nullptr;
  GameObject* m_BtnOk = nullptr;
  GameObject* m_BtnCancel = nullptr;
  GameObject* m_BtnClose = nullptr;
  GameObject* m_newgames = nullptr;
  GameObject* m_starandlabel = nullptr;
  Label* m_other_time = nullptr;
  GameObject* m_3_item_panel = nullptr;
  RowList m_item, m_3_item;
  // Stands in the list's place while the games load and when none of their pictures came.
  GameObject* m_emptyLook = nullptr;
  Label* m_emptyText = nullptr;
  std::string m_Ok_return, m_Cancel_return;
  std::map<std::string, std::string> m_dicProduct;  // row name to product; both lists share the names
  bool m_tableRepaint = false;
  std::optional<SteadyClock::Point> m_clickTime;  // when the maker's page was opened, on the steady clock
  DateTime m_reloadTime;
  int m_addGem = kVisitReward;
  bool m_rewardPaid = false;

 protected:
  void OnBack() override;

 private:
  void Build(const std::string& title, const std::string& text);
  Task Check_List();
  Task Scroll_List();
  void ShowEmptyLook(bool loading);
  std::string LogLabel() const;
  PopupReply m_okReply, m_cancelReply;
  bool m_bannerHeld = false, m_singleShown = false;
  bool m_built = false;
  bool m_scrollStopped = false;
  TaskRef m_wheel;
};

// Opens the popup under a parent, set up as its opener asks; none when it cannot be built.
GameObject* PopupExit(Component* sender, GameObject* parent, const std::string& title,
                      const std::string& text, const std::string& okMethod, const std::string& okKey,
                      const std::string& cancelMethod, const std::string& cancelKey,
                      ScriptPopupExit::POPUP_TYPE type);
void RegisterPopupExitTemplate();

}  // namespace sixfold
