// TEMPORARY, until the menu's own buttons arrive: a row of buttons that reach the daily quests, the ranking
// game, the mailbox and the multi-tab ranking, named after the menu operations that will replace them.
#include "base/log.h"
#include "net/client/net_st.h"
#include "screens/menu/scene_main.h"
#include "screens/selection/select_scene_info.h"
#include "ui/hub/stm.h"
#include "ui/options/stored_options.h"
#include "widgets/button.h"
#include "widgets/layout.h"

namespace sixfold {
namespace {

// Sits on the button row and acts for the menu in `menu`, which AddRankTryButtons sets right after
// adding the component; every path reads it unchecked.
class RankTryButtons : public Component {
 public:
  SceneMain* menu = nullptr;

  void Open(int32_t type) {
    if (menu->m_UI_SATATE != SceneMain::READY_TOUCH) return;
    // Stored before the switch is asked for, so that whatever the switch starts already finds the
    // chosen type.
    SelectSceneInfo::CurrentSelectType = type;
    SelectionHooks::Switch(menu->m_PopupParent, SceneRoot::Selection);
  }
  void Ranking() {
    if (menu->m_UI_SATATE != SceneMain::READY_TOUCH) return;
    // Only a connected player without a nickname is asked for one; offline, or with a name, the
    // tap goes straight to the ranking.
    if (!Net_ST::I().IsConnect() || !STD::I().m_myNick.empty()) return Open(SelectSceneInfo::Ranking);
    STM& hub = STM::I();
    hub.PopupText(this, menu->m_PopupParent, "CallBack", "ok_닉네임변경", hub.Trans("닉네임 설정"), "",
                  hub.Trans("닉네임 설정") + hub.Trans("(2~8 글자)"), false);
  }
  // Takes the name from the text after the first '|': "ok_닉네임변경|Mina" gives "Mina". An answer
  // without a bar is still consumed but starts nothing.
  bool OnMessage(std::string_view method, std::string_view argument) override {
    if (method != "CallBack") return false;
    const size_t bar = argument.find('|');
    if (bar != std::string_view::npos) StartTask(SetNick(this, std::string(argument.substr(bar + 1))));
    return true;
  }
  // The row may be destroyed while the request is out, hence the weak reference, and the name is
  // the task's own copy because the view in OnMessage does not outlast that call.
  static Task SetNick(Weak<RankTryButtons> self, std::string nick) {
    auto sender = std::make_shared<ScriptNet>();
    Net_ST::I().Call_PrivateValSet(sender.get(), "nick", nick);
    auto result = std::make_shared<Net_ST::QueueObj>();
    co_await Net_ST::I().Receive_Task(sender.get(), result);
    if (!self || result->IsError != Net_ST::QueueObj::ERR_TYPE::NONE) co_return;
    // Reached only when the server reported no error, so after a failure the name stays empty and
    // the next tap asks again. Open checks READY_TOUCH once more: if the menu is busy by now, the
    // name is kept but the scene does not change.
    STD::I().m_myNick = nick;
    self->Open(SelectSceneInfo::Ranking);
  }
};

}  // namespace

// The first two buttons go through the component, the last two straight to the menu's own
// handlers, which check READY_TOUCH themselves.
void AddRankTryButtons(SceneMain* menu) {
  using namespace ui;
  GameObject* row = menu->gameObject()->AddChild("RankTryRow");
  row->SetLocalPosition(0, -540);
  auto* b = row->AddComponent<RankTryButtons>();
  b->menu = menu;
  STM& hub = STM::I();
  Row({IconBtn("calendar-check-fill", hub.Trans("일일 퀘스트"),
               Delegate::Bound("GotoDailyQuest", b, [b] { b->Open(SelectSceneInfo::DailyQuest); }),
               ButtonStyle::Secondary),
       IconBtn("trophy-fill", hub.Trans("랭킹"), Delegate::Bound("Show_Ranking", b, [b] { b->Ranking(); }),
               ButtonStyle::Secondary),
       IconBtn("envelope-fill", hub.Trans("메일"), HANDLER_OF(menu, Show_Mail), ButtonStyle::Secondary),
       IconBtn("list-ol", hub.Trans("순위"), HANDLER_OF(menu, Show_MultiRanking), ButtonStyle::Secondary)},
      24)
      .Build(row, 30);
}

}  // namespace sixfold
