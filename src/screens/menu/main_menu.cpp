#include "screens/menu/scene_main.h"

#include "base/dates.h"
#include "base/fresh_state.h"
#include "base/log.h"
#include "core/model/global_define.h"
#include "core/records/player_info.h"
#include "core/stage/background.h"
#include "engine/device.h"
#include "engine/engine.h"
#include "engine/random_source.h"
#include "net/client/net_st.h"
#include "platform/banner_hooks.h"
#include "platform/g.h"
#include "platform/managers.h"
#include "screens/main_scene/scene_controller.h"
#include "screens/menu/menu_hooks.h"
#include "screens/menu/menu_switches.h"
#include "ui/anim/af_stm.h"
#include "ui/hub/popup_base.h"
#include "ui/hub/stm.h"
#include "ui/options/stored_options.h"
#include "ui/popups/popup_policy.h"
#include "widgets/label.h"

namespace sixfold {

const bool SceneMain::s_fresh = [] {
  KeepInitialValues(playBGM, m_BackgroundIndex, checkedOnce, m_BackgroundCountTime);
  return true;
}();

namespace {
// What this part keeps for the program's life, put back for a fresh start.
[[maybe_unused]] const bool kFreshValues = [] {
  KeepInitialValues(SceneMain::chatLine, SceneMain::setUpGacha, MenuHooks::openExit, MenuHooks::openMoreGames,
                    MenuHooks::openNotice);
  return true;
}();
}  // namespace

namespace {

// A switch that the server did not set, or set to no boolean, is logged and takes its fallback.
bool Switch(std::string_view key, bool fallback) {
  if (const auto on = ReadSwitch(STD::I().m_plinthar_json, key)) return *on;
  LogError("SetState 오류: plinthar_json 에 {} 값이 없음", key);
  return fallback;
}

}  // namespace

void SceneMain::Awake() {
  G::Init();
  Net_ST& net = Net_ST::I();
  // Offline there is nothing to connect to; the reconnection watch picks the link up when it returns.
  if (DeviceFacts::reachable) net.Connect(true, this);
  net.Regist_AlertForm(this);
  m_lastConnectState = net.IsConnect();
  STD::I().m_isView_MainPolicy = VIEW_STATE::NONE;
  if (m_stage_now) m_stage_now->SetText(STD::I().PLAYING_STAGE());
  SetBackgroundIndex(int(EngineRandom().Range(0, 4)));
  if (m_backgroundObj) m_backgroundObj->InitializeBackground(m_BackgroundIndex);
  PlayBGM();
  SceneInit();
}

void SceneMain::OnDestroy() { AF_STM::I().Resource_Clear(); }

void SceneMain::SceneInit() {
  m_UI_SATATE = CREATED;
  ++m_entries;
  m_joinedThisEntry = false;
  m_loginDue = false;  // the entry's own chain logs in
  BeginChain();
  if (m_PopupParent) STM::I().PopupEyecatch(m_PopupParent, false, std::function<void()>());
}

bool SceneMain::PopupOpen() const {
  if (!m_PopupParent) return false;
  for (const auto& child : m_PopupParent->children())
    if (!child->Destroying()) return true;
  return false;
}

// One popup at a time; one that has answered and is closing does not count, so that its answer may open the
// next.
GameObject* SceneMain::Make_Popup(const std::string& templatePath, bool mustShow) {
  if (!m_PopupParent) return nullptr;
  if (const auto standing = StandingPopups(m_PopupParent); !mustShow && !standing.empty()) {
    if (DeviceFacts::IsTestBuild())
      for (size_t i = 0; i < standing.size(); ++i)
        STM::I().ShowToast(std::to_string(i) + " : " + standing[i]->name());
    return nullptr;
  }
  return STM::I().PlacePopup(templatePath, m_PopupParent, {0, 0, -1}, 10, nullptr);
}

void SceneMain::Update() {
  WatchConnection();
  MakeBackGroundColorLoop(m_backgroundObj);
  WatchRank();
  RefreshWallet();
  if (PopupOpen()) return;
  Net_ST& net = Net_ST::I();
  if (m_UI_SATATE >= CHECK_NOTICE && m_UI_SATATE <= CHECK_ATTENDANCE && !net.IsConnect()) {
    if (DeviceFacts::IsTestBuild()) STM::I().ShowToast("[오프라인 감지] GET_DATA 상태로 변환");
    BeginChain();
    SetState(GET_DATA);
  }
  switch (m_UI_SATATE) {
    case CREATED: SetState(CHECK_POLICY); break;
    case CHECK_POLICY: ConsentStep(); break;
    case CHECK_NOTICE: NoticeStep(); break;
    case CHECK_OTHRTGAME: OtherGameStep(); break;
    case CHECK_ATTENDANCE: AttendanceStep(); break;
    default: break;
  }
  // While the "more" sheet is open, the back key is the sheet's.
  if (m_UI_SATATE == READY_TOUCH && !SheetOpen() && STM::I().Is_PRESS_BACK(this) && !PopupOpen()) Show_Back();
  WatchNickname();
}

// A link that returns to a player who is logged in refreshes the wallet; one that returns to a player who
// is not logged in (a start without a network, or one whose login lost a line) runs the logins, once the
// menu is ready and no popup stands. A login step that got no answer asks for the same.
void SceneMain::WatchConnection() {
  Net_ST& net = Net_ST::I();
  const bool connected = net.IsConnect();
  if (connected && !m_lastConnectState) {
    if (!net.m_Q_LoginMsg.empty()) {
      if (m_UI_SATATE == READY_TOUCH) net.Call_InvenMoney(nullptr);
    } else {
      m_loginDue = true;
    }
  }
  if (!connected) m_loginDue = false;
  m_lastConnectState = connected;
  if (m_loginDue && m_UI_SATATE == READY_TOUCH && !PopupOpen() && !SheetOpen()) {
    m_loginDue = false;
    if (net.m_Q_LoginMsg.empty()) {
      BeginChain();
      SetState(CHECK_LOGIN_SOCIAL);
    }
  }
}

// A rank that the ranking popups have read since is shown at once; none is known before the first.
void SceneMain::WatchRank() {
  const int32_t rank = STD::I().PLAYING_RANK();
  if (rank == m_rank) return;
  m_rank = rank;
  if (rank <= 0 || !m_rank_now) return;
  m_rank_now->SetText(RankText(rank));
  if (GameObject* pill = m_rank_now->gameObject()->parent()) pill->SetActive(true);
}

void SceneMain::WatchNickname() {
  if (!m_nickname || m_nickname->text() == STD::I().m_myNick) return;
  m_nickname->SetEnabled(false);
  m_nickname->SetText(STD::I().m_myNick);
  m_nickname->SetEnabled(true);
}

void SceneMain::SetState(int state) {
  m_UI_SATATE = state;
  // Offline no login can succeed: the chain goes straight to the local data.
  const bool offline = !Net_ST::I().IsConnect();
  const bool login =
      state == CHECK_LOGIN_SOCIAL || state == CHECK_JOIN || state == CHECK_LOGIN || state == CHECK_SOCIAL;
  if (offline && login) return SetState(GET_DATA);
  switch (state) {
    case CHECK_NOTICE:
      if (!Switch("view_bigbanner", false)) SetState(CHECK_LOGIN_SOCIAL);
      break;
    case CHECK_LOGIN_SOCIAL: StartTask(Check_Login_Social(m_chainEntry)); break;
    case CHECK_JOIN: StartTask(Login_Fix_SeverChanger(m_chainEntry)); break;
    case CHECK_LOGIN: StartTask(Check_Login(m_chainEntry)); break;
    case CHECK_SOCIAL:
      if (Switch("check_social", true))
        StartTask(Check_Social(m_chainEntry));
      else
        SetState(CHECK_OTHRTGAME);
      break;
    case CHECK_OTHRTGAME:
      if (!Switch("view_moregame", false)) SetState(CHECK_ATTENDANCE);
      break;
    case CHECK_ATTENDANCE:
      if (!Switch("view_attendance", false)) SetState(GET_DATA);
      break;
    case GET_DATA: DataStep(); break;
    default: break;
  }
}

void SceneMain::ConsentStep() {
  STD& options = STD::I();
  if (options.m_isView_MainPolicy == VIEW_STATE::SHOWING) return;
  if (options.m_isView_MainPolicy == VIEW_STATE::NONE && DeviceFacts::systemLanguage == "ko" &&
      !options.MAINMENU_POLICY()) {
    GameObject* popup = Make_Popup(m_PopupPolicy, false);
    if (!popup) return;
    if (auto* policy = popup->GetComponent<ScriptPopupPolicy>())
      policy->Init_Callback(this, "CallBack", "ok_약관동의", "ok_약관거부");
    options.m_isView_MainPolicy = VIEW_STATE::SHOWING;
    return;
  }
  SetState(CHECK_NOTICE);
}

// The notice banner and the more-games popup show once a run; their answers mark them done.
void SceneMain::NoticeStep() {
  STD& options = STD::I();
  if (options.m_isView_MainNotice == VIEW_STATE::SHOWING) return;
  if (options.m_isView_MainNotice == VIEW_STATE::NONE && MenuHooks::openNotice && !PopupOpen() &&
      MenuHooks::openNotice(this, m_PopupParent)) {
    options.m_isView_MainNotice = VIEW_STATE::SHOWING;
    return;
  }
  options.m_isView_MainNotice = VIEW_STATE::OPENED;
  SetState(CHECK_LOGIN_SOCIAL);
}

void SceneMain::OtherGameStep() {
  STD& options = STD::I();
  if (options.m_isView_MainOthergame == VIEW_STATE::SHOWING) return;
  if (options.m_isView_MainOthergame == VIEW_STATE::NONE && MenuHooks::openMoreGames && !PopupOpen() &&
      MenuHooks::openMoreGames(this, m_PopupParent)) {
    options.m_isView_MainOthergame = VIEW_STATE::SHOWING;
    return;
  }
  options.m_isView_MainOthergame = VIEW_STATE::OPENED;
  SetState(CHECK_ATTENDANCE);
}

void SceneMain::AttendanceStep() {
  STD& options = STD::I();
  if (options.m_isView_MainAttendance == VIEW_STATE::OPENED) return SetState(GET_DATA);
  if (options.m_isView_MainAttendance == VIEW_STATE::NONE && OpenAttendance())
    options.m_isView_MainAttendance = VIEW_STATE::SHOWING;
}

void SceneMain::DataStep() {
  BannerHooks::Start();
  RestorePurchases();
  m_userDataTask.Stop();
  m_userDataTask = StartTask(Get_UserData());
  StartTask(Get_AdShow_Value());
  AskForRating();
}

int32_t SceneMain::RestoredStars(std::string_view productKey) {
  if (productKey == GlobalDefine::InApp_Item_Sku_0) return 100;
  if (productKey == GlobalDefine::InApp_Item_Sku_1) return 550;
  if (productKey == GlobalDefine::InApp_Item_Sku_2) return 1200;
  return 0;
}

// Star packs that the store hands back are credited to the wallet and saved, each with its notice. Other
// products (a non-consumable is handed back on every visit) hold no stars: nothing is credited or said.
void SceneMain::RestorePurchases() {
  StoreManager* store = G::Store();
  if (!store) return;
  store->Restore([](StoreRestoreResult) {},
                 [self = Weak<SceneMain>(this)](RestoreProductParam product) {
                   SceneMain* menu = self.Get();
                   if (!menu || !product.IsSuccess) return;
                   const int32_t stars = RestoredStars(product.InAppProductKey);
                   if (stars <= 0) return;
                   // Added on the server, which holds the wallet, and read back: the menu's own reads
                   // and saves of the wallet in flight cannot write the old count over it.
                   Net_ST& net = Net_ST::I();
                   net.Call_PrivateValAdd(nullptr, "gem", stars);
                   net.Call_InvenMoney(nullptr);
                   STM::I().PopupOk(menu, menu->gameObject(), STM::I().Trans("상품 구매"),
                                    STM::I().Trans("아이템 구매 완료"), "", "");
                 });
}

// Once a player has cleared ten stages, the device asks once for a rating in the store.
void SceneMain::AskForRating() {
  if (PlayerInfo::AllClearCount() < 10 || Net_ST::LOADTEXT("GIVE_ME_FIVE_STAR", "false") != "false") return;
  STM::I().PopupYesNo(this, m_PopupParent, "별점 평가", "고객님의 따듯한 평가는\n저희에게 큰 응원이됩니다.",
                      "CallBack", "ok_별점평가", "", "");
  Net_ST::SAVETEXT("GIVE_ME_FIVE_STAR", "true");
}

}  // namespace sixfold
