// The game's own fields of playtest's `state`: the wallet, the clears, the accounts that the built-in server
// keeps, the device's account, the one logged in and the server's ad log; the language shown; and the wallet
// that a monkey must never see below zero.
#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/core.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <optional>

#include "base/files.h"
#include "base/settings_store.h"

#include "ads/cross/popup_exit.h"
#include "ads/cross/widget_more_game.h"
#include "ads/offer_wall.h"
#include "community/ranking/popup_multi_ranking.h"
#include "core/records/player_info.h"
#include "core/stage/game_manager.h"
#include "driver.h"
#include "net/client/net_st.h"
#include "screens/menu/menu_sheet.h"
#include "screens/selection/chapter_button.h"
#include "screens/selection/select_scene_info.h"
#include "shop/store/popup_shop.h"
#include "ui/hub/stm.h"
#include "ui/options/stored_options.h"
#include "ui/popups/popup_ok.h"

namespace sixfold {
namespace {

// The built-in server's database in the data folder, or the one PLAYTEST_SERVER_DB names (a server run
// alone), read only, when there is one.
std::optional<SQLite::Database> ServerDatabase() {
  const char* named = std::getenv("PLAYTEST_SERVER_DB");
  const fs::path file = named && *named ? fs::path(named) : fs::path(Driver::dataDir) / "server.db";
  std::error_code ec;
  if ((Driver::dataDir.empty() && !(named && *named)) || !fs::exists(file, ec)) return std::nullopt;
  try {
    return SQLite::Database(file.string(), SQLite::OPEN_READONLY);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// The built-in server's ad log, as "kind:placement": count.
std::string AdLog() {
  nlohmann::json log = nlohmann::json::object();
  auto db = ServerDatabase();
  if (!db) return log.dump();
  try {
    SQLite::Statement query(*db, "SELECT name, count FROM logs WHERE kind = 'ad' ORDER BY name");
    while (query.executeStep()) log[query.getColumn(0).getString()] = query.getColumn(1).getInt64();
  } catch (const std::exception&) {
  }
  return log.dump();
}

// The items of the inventory last received, as "id": count.
// null while the game has read no inventory: only the screens that show items read it.
std::string Items() {
  if (Net_ST::I().JSON_INVEN_NOW.empty()) return "null";
  nlohmann::json items = nlohmann::json::object();
  const auto record = nlohmann::json::parse(Net_ST::I().JSON_INVEN_NOW, nullptr, false);
  if (record.is_object() && record.contains("item_list") && record["item_list"].is_array())
    for (const auto& item : record["item_list"])
      if (item.is_object() && item.contains("id") && item.contains("count"))
        items[item["id"].dump()] = item["count"];
  return items.dump();
}

// The accounts the built-in server keeps (its sample accounts left out); -1 without its database.
int64_t ServerAccounts() {
  auto db = ServerDatabase();
  if (!db) return -1;
  try {
    SQLite::Statement query(*db, "SELECT COUNT(*) FROM accounts WHERE sample = 0");
    return query.executeStep() ? query.getColumn(0).getInt64() : -1;
  } catch (const std::exception&) {
    return -1;
  }
}

// The account the game is logged in to, as the built-in server knows it: which of its accounts it is (1 for
// the one made first, 0 for none it knows) and whether the game shows that account's wallet.
std::string LoginFields() {
  const Net_ST& net = Net_ST::I();
  const bool loggedIn = !net.m_Q_LoginMsg.empty() && !net.m_LoginId.empty();
  int64_t order = 0;
  bool sameWallet = false;
  if (auto db = ServerDatabase(); db && loggedIn) {
    try {
      SQLite::Statement query(*db,
                              "SELECT (SELECT COUNT(*) FROM accounts o WHERE o.sample = 0 AND o.number <= "
                              "a.number), a.gem, a.gold, IFNULL((SELECT value FROM player_values v WHERE "
                              "v.account = a.number AND v.name = 'hint'), '0') FROM accounts a WHERE "
                              "a.login_id = ? AND a.sample = 0");
      query.bind(1, net.m_LoginId);
      if (query.executeStep()) {
        order = query.getColumn(0).getInt64();
        sameWallet = query.getColumn(1).getInt64() == net.INVEN_GEM &&
                     query.getColumn(2).getInt64() == net.INVEN_GOLD &&
                     query.getColumn(3).getString() == std::to_string(net.INVEN_HINT);
      }
    } catch (const std::exception&) {
    }
  }
  return fmt::format(R"("logged_in":{},"login_account":{},"wallet_as_server":{},"social":"{}")", loggedIn,
                     order, sameWallet, Net_ST::LOADTEXT("SOCIAL_TYPE", ""));
}

void WalletFields(std::string& json) {
  const Net_ST& net = Net_ST::I();
  json = fmt::format(
      R"("gem":{},"gold":{},"hint":{},"items":{},"clears":{},"server_accounts":{},"account":"{}",{},"ad_log":{})",
      net.INVEN_GEM, net.INVEN_GOLD, net.INVEN_HINT, Items(), PlayerInfo::AllClearCount(), ServerAccounts(),
      Net_ST::LOADTEXT("LOGIN_UID", ""), LoginFields(), AdLog());
}

// The game's own flush of the values saved offline, when nothing else is on its way.
void Settle() {
  Net_ST& net = Net_ST::I();
  NetSocket* socket = net.Socket();
  if (socket && net.OutstandingCommand().empty() && !Net_ST::UploadList().empty())
    socket->StartTask(net.OFF_Load(nullptr, nullptr, false));
}

std::string WaitingFor() {
  Net_ST& net = Net_ST::I();
  std::string waits;
  if (!net.Socket()) waits += "the link's object, which is gone; ";
  if (net.InForcedOffline()) waits += "the end of a forced-offline window; ";
  if (net.Get_State() != SOCKET_STATE::MSGREADY)
    waits += fmt::format("a ready link (the link's state is {}); ", int(net.Get_State()));
  if (!net.OutstandingCommand().empty()) waits += "the answer to \"" + net.OutstandingCommand() + "\"; ";
  if (!Net_ST::UploadList().empty())
    waits += net.m_Q_LoginMsg.empty() ? "a login, to upload the values saved offline; "
                                      : "the upload of the values saved offline; ";
  return waits;
}

std::string WalletNotNegative() {
  const Net_ST& net = Net_ST::I();
  if (net.INVEN_GEM >= 0 && net.INVEN_GOLD >= 0 && net.INVEN_HINT >= 0) return {};
  return fmt::format("the wallet went below zero: {} stars, {} gold, {} hints", net.INVEN_GEM, net.INVEN_GOLD,
                     net.INVEN_HINT);
}

bool KoreanChosen() { return STM::I().Lang_X() == int32_t(TABLE_LANG_X::KO); }

// For the sweep: the wallet, every stored setting, and the request queued last.
void GameFingerprint(std::map<std::string, std::string>& print) {
  const Net_ST& net = Net_ST::I();
  print["wallet"] = fmt::format("{} {} {} {} {}", net.INVEN_GEM, net.INVEN_GOLD, net.INVEN_HINT,
                                net.INVEN_HEART, net.INVEN_HEART2);
  SettingsStore& store = SettingsStore::Current();
  for (const std::string& key : store.Keys()) print["setting " + key] = store.GetString(key);
  if (const auto last = net.LastQueued())
    print["request"] = fmt::format("{} {}", static_cast<const void*>(last.get()), last->m_msg_send);
}

// The product behind a row of a list of other games, found by the row's name in the list's own table.
template <class List>
std::string ProductOf(GameObject* button) {
  auto* list = button->GetComponentInParent<List>();
  if (!list) return {};
  for (GameObject* o = button; o; o = o->parent())
    if (const auto it = list->m_dicProduct.find(o->name()); it != list->m_dicProduct.end()) return it->second;
  return {};
}

// The buttons whose press rightly changes nothing, while it does. The list is short on purpose: each entry
// is a rule of the game, not a way round a fault.
std::string InertByDesign(const std::string& action, GameObject* button) {
  // The point box and the prize draw open the draw only while the box shows itself full.
  if (action == "Show_Gacha_Per" && STD::I().PLAYING_POINT() < 100) return "the point box is not full";
  // A tab already shown stays as it is.
  using Tab = ScriptPopupMultiRanking::TAB_TYPE;
  if (auto* board = button->GetComponentInParent<ScriptPopupMultiRanking>();
      board && ((action == "OnWeeklyTabClicked" && board->m_tab_type == Tab::WEEKLY) ||
                (action == "OnBestTabClicked" && board->m_tab_type == Tab::BEST)))
    return "the tab already shown";
  if (auto* shop = button->GetComponentInParent<ScriptPopupShop>();
      shop && action == "ToggleChange" && button->name() == "Tab " + std::to_string(shop->Tab()))
    return "the tab already shown";
  if (action == "ChapterTabClicked" &&
      button->name() == "Tab" + std::to_string(SelectSceneInfo::CurrentChapterPageIndex))
    return "the tab already shown";
  // A locked stage shows its lock.
  if (auto* stage = button->GetComponentInParent<StageButton>();
      stage && action == "OnClicked" && stage->m_currentOpenState == StageButton::StageOpenState::Locked)
    return "the stage is locked";
  if (auto* stage = button->Root()->GetComponentInChildren<GameManager>()) {
    // The round arrow sends back what lies on the board, and the grey hint button has no hint left to show.
    if (action == "UnloadAll" && stage->m_pieceControllerPool &&
        stage->m_pieceControllerPool->ActiveCount() == 0)
      return "no piece lies on the board";
    if (action == "GetHint" && stage->m_hintList.empty()) return "the stage has no hint left";
  }
  // A game of the lists of other games that is only coming soon has no page to open yet. Which rows a sweep
  // reaches on a swiping strip depends on the moment, so such a row is met now and then.
  if (action == "Click_URL") {
    std::string product = ProductOf<WidgetMoreGameAd>(button);
    if (product.empty()) product = ProductOf<WidgetMoreGameAd_Item>(button);
    if (product.empty()) product = ProductOf<ScriptPopupExit>(button);
    if (!product.empty() && offer_wall::Link(product).empty()) return "a game coming soon has no page yet";
  }
  return {};
}

// The screens that close as they hand an answer on: the menu's sheet runs the entry chosen (but for its
// close button, and the media entry, which keeps it open), and a message popup answers its opener.
GameObject* AnsweringScreen(const std::string& action, GameObject* button) {
  if (auto* sheet = button->GetComponentInParent<MenuSheet>();
      sheet && action != "CloseMore" && action != "Click_Media")
    return sheet->gameObject();
  if (auto* popup = button->GetComponentInParent<ScriptPopupOk>();
      popup &&
      ((action == "ClickOk" && popup->Answers(true)) || (action == "ClickCancel" && popup->Answers(false))))
    return popup->gameObject();
  return nullptr;
}

const bool kRegistered = (Driver::stateHook = WalletFields, Driver::invariantHook = WalletNotNegative,
                          Driver::sourceTextShown = KoreanChosen, Driver::settleHook = Settle,
                          Driver::waitingHook = WaitingFor,
                          Driver::holdingBackHook = [] { return Net_ST::I().InForcedOffline(); },
                          Driver::fingerprintHook = GameFingerprint,
                          Driver::inertHook = InertByDesign, Driver::answeringHook = AnsweringScreen, true);

}  // namespace
}  // namespace sixfold
