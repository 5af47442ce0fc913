// The main menu's player data: one load of every value the game keeps on the server, applied where the rest
// of the game reads it; the matching save of the wallet and the progress; the interstitial pacing.
#include <nlohmann/json.hpp>

#include "base/log.h"
#include "base/settings_store.h"
#include "base/text.h"
#include "core/model/daily_quest.h"
#include "core/model/global_define.h"
#include "core/model/stage_info.h"
#include "core/records/achievements.h"
#include "core/records/player_info.h"
#include "engine/device.h"
#include "net/client/net_st.h"
#include "screens/menu/player_data.h"
#include "screens/menu/scene_main.h"
#include "ui/hub/stm.h"
#include "ui/options/stored_options.h"
#include "widgets/tween.h"

namespace sixfold {
namespace {

using QueueObj = Net_ST::QueueObj;

// The counters must be whole numbers; anything else is refused.
void ReadCount(const std::string& text, const std::function<void(int32_t)>& apply) {
  // Empty text leaves the current count as it was, while "0" sets it to zero.
  if (text.empty()) return;
  const auto value = ParseInt(text);
  if (!value) throw std::runtime_error("not a whole number");
  apply(*value);
}

// Empty text keeps the record already held. The check covers JSON syntax only, so the shape of the
// document is left to the Parse function that receives it.
void ReadJson(const std::string& text, const std::function<void(const std::string&)>& apply) {
  if (text.empty()) return;
  if (!nlohmann::json::accept(text)) throw std::runtime_error("not JSON");
  apply(text);
}

}  // namespace

// Turns text such as {"m_blockbuy":[1,0,1]} into a list with exactly one entry per skin, here 1,
// 0, 1 and then zeros up to kSkinCount. Empty text does not keep the old list, as it does for the
// counters, but gives the default one.
std::vector<int32_t> ReadBlockBuy(const std::string& text) {
  std::vector<int32_t> owned;
  if (!text.empty()) {
    // With exceptions off, malformed text yields a discarded value that is no object, so it ends
    // in the same throw as a missing list.
    const auto doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_object() || !doc.contains("m_blockbuy") || !doc["m_blockbuy"].is_array())
      throw std::runtime_error("no owned-skin list");
    // An entry that is no integer becomes 0 instead of being dropped, because the position in the
    // list is the skin's index.
    for (const auto& v : doc["m_blockbuy"]) owned.push_back(v.is_number_integer() ? v.get<int32_t>() : 0);
  }
  // With no entries at all the player still owns the first skin.
  if (owned.empty()) owned.push_back(1);
  // Pads a short list with 0 and cuts a long one, so indexes below kSkinCount are always valid.
  owned.resize(kSkinCount, 0);
  return owned;
}

// An index outside the skins falls back to the first one: -1 and kSkinCount both give 0.
int32_t ReadSkinIndex(int32_t stored) { return stored >= 0 && stored < kSkinCount ? stored : 0; }

// Builds a new map on each call, since the load writes its answers into it. A default that stays
// is applied like an answer: "0" resets its counter, while an empty JSON text changes nothing. A
// key added here needs a step in ApplySteps, or its value is loaded and never applied.
std::shared_ptr<ValueMap> PlayerDataKeys() {
  return std::make_shared<ValueMap>(ValueMap{{"nick", ""},
                                             {"gem", "0"},
                                             {"hint", "0"},
                                             {"roulette_value", "0"},
                                             {"chapter_info", ""},
                                             {"dailyQuest_info", ""},
                                             {"stage_info", ""},
                                             {"achiev_info", ""},
                                             {"gold", "0"},
                                             {"block_buy", ""},
                                             {"daily_roulette", ""}});
}

namespace {

using Apply = std::function<void(const std::string&)>;

// The steps run in the order listed. Those that read a count or JSON check the text before they
// store anything, so a refused text leaves the earlier value in place.
const std::vector<std::pair<std::string, Apply>>& ApplySteps() {
  static const std::vector<std::pair<std::string, Apply>> steps = {
      {"nick", [](const std::string& v) { STD::I().m_myNick = v; }},
      {"gem", [](const std::string& v) { ReadCount(v, [](int32_t n) { Net_ST::I().INVEN_GEM = n; }); }},
      {"gold", [](const std::string& v) { ReadCount(v, [](int32_t n) { Net_ST::I().INVEN_GOLD = n; }); }},
      {"hint", [](const std::string& v) { ReadCount(v, [](int32_t n) { Net_ST::I().INVEN_HINT = n; }); }},
      {"roulette_value", [](const std::string& v) { ReadCount(v, PlayerInfo::SetRouletteValue); }},
      {"chapter_info",
       [](const std::string& v) { ReadJson(v, [](const std::string& t) { PlayerInfo::Parse(t); }); }},
      {"dailyQuest_info",
       [](const std::string& v) { ReadJson(v, [](const std::string& t) { DailyQuestInfoList::Parse(t); }); }},
      {"stage_info",
       [](const std::string& v) { ReadJson(v, [](const std::string& t) { StageInfo::Parse(t); }); }},
      {"daily_roulette",
       [](const std::string& v) { ReadCount(v, [](int32_t n) { Net_ST::I().Daily_Roulette = n; }); }},
      {"block_buy", [](const std::string& v) { Net_ST::I().INVEN_BLOCK.m_blockbuy = ReadBlockBuy(v); }},
      {"achiev_info",
       [](const std::string& v) {
         ReadJson(v, [](const std::string& t) { ScriptPopupAchievement::Parse(t); });
       }},
  };
  return steps;
}

// Answers false when the value is unreadable, after logging it.
bool ApplyOne(const std::string& key, const Apply& apply, const std::string& value) {
  try {
    apply(value);
    return true;
  } catch (const std::exception& e) {
    LogError("player data: {} is unreadable ({}); skipped", key, e.what());
    // The skin list is the exception to keeping the old value: unreadable text resets it to the
    // first skin alone.
    if (key == "block_buy") Net_ST::I().INVEN_BLOCK.m_blockbuy = ReadBlockBuy("");
    return false;
  }
}

}  // namespace

int ApplyPlayerData(const ValueMap& values) {
  int skipped = 0;
  // One unreadable value must not hold the menu: it is skipped, the rest applies.
  for (const auto& [key, apply] : ApplySteps()) {
    // A key missing from the map is treated as empty text, which does not count as skipped.
    const std::string* value = values.Find(key);
    if (!ApplyOne(key, apply, value ? *value : std::string())) ++skipped;
  }
  return skipped;
}

// Applies a single value through the same table. An unknown name does nothing, and a failure shows
// only in the log.
void ApplyPlayerValue(const std::string& name, const std::string& value) {
  for (const auto& [key, apply] : ApplySteps())
    if (key == name) ApplyOne(key, apply, value);
}

void SceneMain::Show_OffLine_GET(std::function<void()> completion) {
  Net_ST& net = Net_ST::I();
  // The selected skin comes from the device's settings, not the server, so it is set before the
  // load begins.
  net.INVEN_SELECT = ReadSkinIndex(SettingsStore::Current().GetInt("block_select", 0));
  StartTask(ApplyUserData(std::move(completion)));
}

Task SceneMain::ApplyUserData(std::function<void()> completion) {
  auto values = PlayerDataKeys();
  co_await Net_ST::I().OFF_Load(values, nullptr, false);
  // The load was given this same map, so it is read only after the wait.
  ApplyPlayerData(*values);
  ScriptPopupAchievement::ReloadCheckAchievements(this);
  AchiCounterSet();
  // Releases the saves waiting in SaveWhenLoaded; set before the completion so that a save begun
  // there need not wait.
  m_dataLoaded = true;
  if (completion) completion();
}

void SceneMain::Show_OffLine_SET() { StartTask(SaveWhenLoaded()); }

// The wallet is saved only once it has been loaded: a save before would overwrite the player's stars.
Task SceneMain::SaveWhenLoaded() {
  while (!m_dataLoaded) co_await WaitFrame{};
  Net_ST& net = Net_ST::I();
  // Read after the wait, so the save carries the values of this moment and not those at the call.
  // The stage records and the owned skins are not in it; Login_Fix_SeverChanger sends those.
  auto values = std::make_shared<ValueMap>(ValueMap{{"gem", std::to_string(net.INVEN_GEM)},
                                                    {"hint", std::to_string(net.INVEN_HINT)},
                                                    {"gold", std::to_string(net.INVEN_GOLD)},
                                                    {"chapter_info", PlayerInfo::ToJsonString()},
                                                    {"dailyQuest_info", DailyQuestInfoList::ToJsonString()}});
  co_await net.OFF_Save(values, nullptr, false);
}

Task SceneMain::Get_UserData() {
  // Shared with the callback, which may still run after this task has ended.
  auto done = std::make_shared<bool>(false);
  Show_OffLine_GET([self = Weak<SceneMain>(this), done] {
    SceneMain* menu = self.Get();
    if (!menu) return;
    menu->SetClearCount(PlayerInfo::AllClearCount());
    menu->m_userDataTask = {};
    menu->SetState(READY_TOUCH);
    menu->DailyQuestCounterSet();
    menu->RankCounterSet();
    menu->StartTask(menu->WeekAttendCheck());
    // Every return to the menu counts toward the rating prompt.
    if (menu->m_entries > 1) menu->Show_FiveStar();
    *done = true;
  });
  // The callback opens the menu as soon as the data is in; these five seconds only limit how long
  // it may take before a retry.
  co_await WaitSeconds{5};
  if (*done) co_return;
  if (DeviceFacts::platform == Platform::IPhone) StartTask(Show_RetryToast());
  if (DeviceFacts::platform == Platform::Android) STM::I().ShowToast("Data load fail, Retry");
  m_userDataTask = {};
  // The retry goes back to the social login instead of repeating the load alone.
  BeginChain();
  SetState(CHECK_LOGIN_SOCIAL);
}

Task SceneMain::Show_RetryToast() {
  if (!m_net_toast) co_return;
  m_net_toast->SetActive(true);
  // Rewound first, so that a second showing pops from the small size again.
  if (auto* pop = m_net_toast->GetComponent<TweenScale>()) pop->ResetToBeginning(), pop->PlayForward();
  co_await WaitSeconds{3};
  // Checked again because the toast may be gone after three seconds.
  if (m_net_toast) m_net_toast->SetActive(false);
}

Task SceneMain::Get_AdShow_Value() {
  Net_ST& net = Net_ST::I();
  // The calls get a bare pointer, so this task holds the sender until the answer is in.
  auto sender = std::make_shared<ScriptNet>();
  net.Call_PublicValue(sender.get(), "banner_time");
  auto result = std::make_shared<QueueObj>();
  co_await net.Receive_Task(sender.get(), result);
  if (!result->IsDone() || result->IsError != QueueObj::ERR_TYPE::NONE || !result->m_msg_receive) co_return;
  MSG_paser& reply = *result->m_msg_receive;
  if (reply.NextToken() != "banner_time") co_return;
  // The value reads as round:seconds, so "3:60" gives 3 and 60. "3" or "3:60:5" does not split
  // into two parts and leaves both numbers unset.
  const auto parts = Split(reply.NextToken(), ':');
  const auto round = parts.size() == 2 ? ParseInt(parts[0]) : std::nullopt;
  const auto seconds = parts.size() == 2 ? ParseInt(parts[1]) : std::nullopt;
  if (!round || !seconds) {
    LogWarning("Ad : banner_time does not read as two numbers");
    co_return;
  }
  // Stored only once both numbers are read, so the pair never mixes old and new; each earlier exit
  // keeps the previous pacing.
  GlobalDefine::SetPublic_Ad_Round(*round);
  GlobalDefine::SetPublic_Ad_Second(*seconds);
}

}  // namespace sixfold
