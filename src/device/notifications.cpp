#include "device/notifications.h"

#include <openssl/rand.h>

#include <array>
#include <chrono>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "base/clock.h"
#include "base/fresh_state.h"
#include "base/log.h"
#include "base/settings_store.h"
#include "device/phone_sheet.h"
#include "engine/engine.h"
#include "engine/task.h"
#include "engine/time.h"
#include "widgets/label.h"
#include "widgets/layout.h"
#include "widgets/sprite.h"
#include "widgets/tween.h"
#include "widgets/ui_root.h"

namespace sixfold {
namespace {

constexpr const char* kScheduleKey = "Phone.Notifications";
constexpr const char* kNextIdKey = "Phone.Notifications.NextId";
constexpr const char* kPushTokenKey = "Phone.Push.Token";

LocalNotificationsStandIn& DefaultNotifications() {
  static Renewed<LocalNotificationsStandIn> one;
  return one.Get([] { return std::make_unique<LocalNotificationsStandIn>(); });
}
LocalNotificationsPlugin* s_notifications = nullptr;
[[maybe_unused]] const bool kFreshs_notifications = (KeepInitialValues(s_notifications), true);
PushStandIn& DefaultPush() {
  static Renewed<PushStandIn> one;
  return one.Get([] { return std::make_unique<PushStandIn>(); });
}
PushPlugin* s_push = nullptr;
[[maybe_unused]] const bool kFreshs_push = (KeepInitialValues(s_push), true);

// Whole seconds on the wall clock, the same unit as fireAt, so the two compare directly.
int64_t Now() {
  return std::chrono::duration_cast<std::chrono::seconds>(WallClock::Now().time_since_epoch()).count();
}

using List = std::vector<LocalNotificationsPlugin::Notification>;

// A damaged stored schedule is read as far as its entries are whole.
List Load() {
  List out;
  // With exceptions turned off, text that does not parse gives a discarded value. That is not an
  // array, so the schedule then reads as empty.
  const auto json =
      nlohmann::json::parse(SettingsStore::Current().GetString(kScheduleKey, "[]"), nullptr, false);
  if (!json.is_array()) return out;
  for (const auto& e : json) {
    // An entry without a text id is dropped, since Cancel could not name it. Other missing fields
    // take their defaults below.
    if (!e.is_object() || !e.value("id", nlohmann::json()).is_string()) continue;
    LocalNotificationsPlugin::Notification n;
    n.platformId = e["id"].get<std::string>();
    n.title = e.value("title", "");
    n.body = e.value("body", "");
    n.ticker = e.value("ticker", "");
    // The type of the default decides the type read: a plain 0 would read the time as a 32-bit
    // int.
    n.fireAt = e.value("at", int64_t(0));
    n.repeatInterval = e.value("repeat", 0);
    out.push_back(n);
  }
  return out;
}

// Replaces the whole stored schedule. The short keys "at" and "repeat" must match those that Load
// reads.
void Store(const List& list) {
  auto json = nlohmann::json::array();
  for (const auto& n : list)
    json.push_back({{"id", n.platformId},
                    {"title", n.title},
                    {"body", n.body},
                    {"ticker", n.ticker},
                    {"at", n.fireAt},
                    {"repeat", n.repeatInterval}});
  SettingsStore::Current().Set(kScheduleKey, json.dump());
}

// Months and years are fixed lengths of 30 and 365 days, so such repeats drift against the
// calendar. The result 0 means no repeat and also covers unknown intervals.
int64_t RepeatSeconds(int32_t interval) {
  switch (interval) {
    case 1: return 60;
    case 2: return 3600;
    case 3: return 86400;
    case 4: return 604800;
    case 5: return 30 * 86400;
    case 6: return 365 * 86400;
    default: return 0;
  }
}

struct NoticeWatcher : Component {
  SIXFOLD_CONTROLLER(PhoneNoticeWatcher)
  double next = 0;
  void Update() override {
    if (Time::realtime < next) return;
    // Counted from the current time, so a long stall leads to one check, not a burst of them.
    next = Time::realtime + 1;
    // Looked up at each check, so the watcher follows SetCurrent and does nothing while another
    // kind of plugin is in place.
    if (auto* standIn = dynamic_cast<LocalNotificationsStandIn*>(&LocalNotificationsPlugin::Current()))
      standIn->ShowDue();
  }
};

struct NoticeView : Component {
  SIXFOLD_CONTROLLER(PhoneNotice)
};

}  // namespace

LocalNotificationsPlugin& LocalNotificationsPlugin::Current() {
  return s_notifications ? *s_notifications : DefaultNotifications();
}
void LocalNotificationsPlugin::SetCurrent(LocalNotificationsPlugin* plugin) { s_notifications = plugin; }

std::string LocalNotificationsStandIn::Schedule(Notification notification) {
  auto& store = SettingsStore::Current();
  // Ids start at 1 and the counter is stored apart from the schedule, so cancelling does not free
  // an id for reuse. Any platformId that the caller filled in is replaced.
  const int32_t id = store.GetInt(kNextIdKey, 1);
  store.SetInt(kNextIdKey, id + 1);
  notification.platformId = std::to_string(id);
  List list = Load();
  list.push_back(notification);
  Store(list);
  return notification.platformId;
}

// An unknown id leaves the schedule as it was.
void LocalNotificationsStandIn::Cancel(const std::string& platformId) {
  List list = Load();
  std::erase_if(list, [&](const Notification& n) { return n.platformId == platformId; });
  Store(list);
}

void LocalNotificationsStandIn::CancelAll() { Store({}); }

std::vector<LocalNotificationsPlugin::Notification> LocalNotificationsStandIn::Scheduled() { return Load(); }

void LocalNotificationsStandIn::ShowDue() {
  const int64_t now = Now();
  List list = Load();
  bool changed = false;
  for (auto it = list.begin(); it != list.end();) {
    // An entry is due from the very second of fireAt. One that passed while the app was closed is
    // still in the store, so it shows at the first check after the start.
    if (it->fireAt > now) {
      ++it;
      continue;
    }
    ShowNotice(it->title, it->body);
    changed = true;
    const int64_t step = RepeatSeconds(it->repeatInterval);
    // A repeating entry shows once however many turns it missed. With fireAt 1000, a step of 60
    // and now 1130, it moves through 1060 and 1120 to 1180, the first time after now.
    if (step > 0) {
      while (it->fireAt <= now) it->fireAt += step;
      ++it;
    } else {
      it = list.erase(it);
    }
  }
  // Most checks find nothing due, and those leave the settings unwritten.
  if (changed) Store(list);
}

void LocalNotificationsStandIn::StartWatching() {
  GameObject* holder = Engine::Get().CreateRoot("PhoneNoticeWatcher");
  holder->KeepAcrossScenes();
  holder->AddComponent<NoticeWatcher>();
}

void LocalNotificationsStandIn::ShowNotice(const std::string& title, const std::string& body) {
  LogInfo("notification shown: {} / {}", title, body);
  GameObject* root = MakeUiRoot("PhoneNotice", 1080);
  root->KeepAcrossScenes();
  root->AddComponent<NoticeView>();
  GameObject* card = root->AddChild("Card");
  AddPanel(card, "Back", "card", {660, 150}, 1, theme::kCard);
  Sprite* icon = AddSprite(card, "Icon", "icons", "bell-fill", {48, 48}, 2, theme::kPieces[8]);
  icon->gameObject()->SetLocalPosition(-270, 20);
  Label* t = AddLabel(card, "Title", title, theme::kBodySize, theme::kInk, {520, 44}, 2);
  t->gameObject()->SetLocalPosition(30, 30);
  Label* b = AddLabel(card, "Body", body, theme::kSmallSize, theme::kInkSoft, {520, 64}, 2, 2);
  b->gameObject()->SetLocalPosition(30, -28);
  // The card drops from y 760 to 540, so it enters from above.
  auto* drop = card->AddComponent<TweenPosition>();
  drop->from = {0, 760, 0};
  drop->to = {0, 540, 0};
  drop->duration = 0.3f;
  drop->ease = Ease::BackOut;
  drop->Sample(0);
  drop->PlayForward();
  if (PhoneSheet::chime) PhoneSheet::chime();
  auto* view = root->GetComponent<NoticeView>();
  // The task belongs to a component on the notice itself. The weak handle is a parameter, so it
  // stays in the coroutine frame through the wait, and it is checked because the notice may
  // already be gone.
  view->StartTask([](Weak<GameObject> self) -> Task {
    co_await WaitRealSeconds{4};
    if (GameObject* o = self.Get()) o->Destroy();
  }(Weak<GameObject>(root)));
}

PushPlugin& PushPlugin::Current() { return s_push ? *s_push : DefaultPush(); }
void PushPlugin::SetCurrent(PushPlugin* plugin) { s_push = plugin; }

std::string PushStandIn::Token() {
  auto& store = SettingsStore::Current();
  std::string token = store.GetString(kPushTokenKey);
  if (token.empty()) {
    std::array<unsigned char, 12> bytes{};
    // On failure nothing is stored, so the next call tries again.
    if (RAND_bytes(bytes.data(), int(bytes.size())) != 1) return "";
    token = "sample-push-";
    // Two digits per byte, so 7 becomes "07" and the 12 bytes give 24 characters after the prefix.
    for (unsigned char b : bytes) token += fmt::format("{:02x}", b);
    store.Set(kPushTokenKey, token);
  }
  return token;
}

void PushStandIn::Register(std::function<void(std::string)> tokenReceived,
                           std::function<void(std::string)> messageReceived) {
  // The token is read or made when the answer runs, not during this call.
  if (tokenReceived) AnswerLater([this, tokenReceived] { tokenReceived(Token()); });
}

}  // namespace sixfold
