/*
 * Simulates two ad networks inside the program, with a full-screen sample ad and banner strips in
 * place of fetched ads. SampleAdScreen::fill decides how loads and requests are answered. The
 * first network calls its handlers on a short-lived thread that the caller waits for; the second
 * answers requests a frame later on the main thread. Full-screen ads of both end in
 * SampleAdView::OnClose, which passes on whether the reward was earned, and the network then
 * reports the reward before the closing. The first network shows only what was loaded before.
 */
#include "device/ad_networks.h"

#include <algorithm>
#include <cmath>
#include <thread>

#include "base/fresh_state.h"
#include "base/log.h"
#include "device/phone_sheet.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/task.h"
#include "engine/time.h"
#include "widgets/button.h"
#include "widgets/label.h"
#include "widgets/layout.h"
#include "widgets/sprite.h"
#include "widgets/theme.h"
#include "widgets/tween.h"
#include "widgets/ui_root.h"

namespace sixfold {

const bool AdColonyStandIn::s_fresh = [] {
  KeepInitialValues(s_zones);
  return true;
}();

const bool AdmobStandIn::s_fresh = [] {
  KeepInitialValues(s_started);
  return true;
}();

namespace {

// The real library calls its handlers from a thread of its own; joining keeps the order of runs repeatable.
void OnLibraryThread(const std::function<void()>& handler) {
  // The caller is blocked until the handler returns, so a handler that waits for work on the
  // calling thread would hang here. An empty handler starts no thread.
  if (handler) std::thread(handler).join();
}

// The text with "{0}" replaced by the value.
std::string Fill(std::string text, const std::string& value) {
  // Only the first "{0}" is replaced; a text without one comes back unchanged.
  if (const size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
  return text;
}
std::string RewardIn(int seconds) { return Fill(PhoneSheet::Tr("보상까지 {0}초"), std::to_string(seconds)); }

struct AnswerRunner : Component {
  SIXFOLD_CONTROLLER(AnswerRunner)
};

// Later than the call, on the main thread.
void NextFrame(std::function<void()> work) {
  GameObject* holder = Engine::Get().CreateRoot("AdNetworkAnswer");
  // The answer must still arrive when the scene changes within the frame, so its holder outlives
  // the switch.
  holder->KeepAcrossScenes();
  auto* runner = holder->AddComponent<AnswerRunner>();
  // The work and the holder are passed as parameters, not captured: a coroutine keeps copies of
  // its parameters, while the captures would die with this temporary lambda at the end of the
  // statement, before the task resumes.
  runner->StartTask([](std::function<void()> w, Weak<GameObject> self) -> Task {
    co_await WaitFrame{};
    if (w) w();
    if (GameObject* o = self.Get()) o->Destroy();
  }(std::move(work), Weak<GameObject>(holder)));
}

class SampleAdView : public Component {
 public:
  SIXFOLD_CONTROLLER(SampleAdView)
  static inline SampleAdView* current = nullptr;

  float rewardAfter = 0;
  std::function<void(bool)> closed;
  Label* countdown = nullptr;
  Label* controlText = nullptr;
  bool rewarded = false;

  void Awake() override { Input::OwnBack(this); }
  void Update() override {
    // The ad owns the back key: it closes the ad once the ad may be closed, and skips no video.
    if (Input::BackReleasedFor(this)) {
      // Consumed before the ad is known to be closable, so a back press during the video does not
      // reach the screen underneath.
      Input::ConsumeBack();
      if (rewardAfter <= 0 || rewarded) return OnClose();
    }
    if (rewardAfter <= 0 || rewarded) return;
    // Unscaled time keeps the countdown running while the game's time scale is zero.
    m_watched += Time::unscaledDeltaTime;
    const float left = rewardAfter - m_watched;
    if (left > 0) {
      // Rounding up means the text never reads 0: with 2.5 seconds left it shows 3, and at zero
      // the reward branch below takes over.
      countdown->SetText(RewardIn(int(std::ceil(left))));
      return;
    }
    rewarded = true;
    countdown->SetText(PhoneSheet::Tr("보상 획득"));
    controlText->SetText(PhoneSheet::Tr("닫기"));
  }
  void OnClose() {
    // A second call finds current cleared and returns, so the callback runs at most once. Clearing
    // current and moving the callback out before running it lets the callback show another sample,
    // whose entry in current then stays.
    if (current != this) return;
    current = nullptr;
    auto done = std::move(closed);
    // An ad without a countdown also reports true, so callers have to check for themselves that it
    // was a rewarded one. A video left early gives false.
    const bool got = rewarded || rewardAfter <= 0;
    gameObject()->Destroy();
    if (done) done(got);
  }
  void OnDestroy() override {
    Input::LetGoOfBack(this);
    // Cleared only when it still points here, so the end of an old view does not wipe out a newer
    // one.
    if (current == this) current = nullptr;
  }

 private:
  float m_watched = 0;
};

}  // namespace

void SampleAdScreen::Show(const std::string& network, float rewardAfter, std::function<void(bool)> closed) {
  GameObject* root = MakeUiRoot("SampleAd", 1100);
  root->KeepAcrossScenes();
  auto* view = root->AddComponent<SampleAdView>();
  view->rewardAfter = rewardAfter;
  view->closed = std::move(closed);
  SampleAdView::current = view;

  Sprite* shade = AddSprite(root, "Shade", "ui", "white", {1600, 2600}, 0, theme::kShade);
  AddTouchArea(shade->gameObject(), shade->size);  // nothing under the sample takes a touch
  Sprite* card = AddSprite(root, "Card", "ui", "card", {600, 760}, 1, theme::kCard);
  for (int i = 0; i < 3; ++i) {
    Sprite* block =
        AddSprite(card->gameObject(), "Block", "blocks", "block_" + std::to_string(i * 2 + 1), {120, 120}, 2);
    block->gameObject()->SetLocalPosition(-140 + 140 * float(i), 150);
  }
  Label* tag = AddLabel(card->gameObject(), "Tag", PhoneSheet::Tr("광고 · 시뮬레이션"), theme::kSmallSize,
                        theme::kInkSoft, {500, 36}, 2);
  tag->gameObject()->SetLocalPosition(0, 320);
  Label* title =
      AddLabel(card->gameObject(), "Title", PhoneSheet::Tr(rewardAfter > 0 ? "샘플 동영상" : "샘플 광고"),
               theme::kTitleSize, theme::kInk, {520, 60}, 2);
  title->gameObject()->SetLocalPosition(0, 0);
  Label* note = AddLabel(
      card->gameObject(), "Note",
      Fill(PhoneSheet::Tr("시뮬레이션된 광고 네트워크 {0}의 광고입니다. 아무것도 받아 오지 않습니다."),
           network),
      theme::kSmallSize, theme::kInkSoft, {520, 80}, 2, 2);
  note->gameObject()->SetLocalPosition(0, -80);
  view->countdown = AddLabel(card->gameObject(), "Countdown", rewardAfter > 0 ? RewardIn(3) : "",
                             theme::kBodySize, theme::kInk, {520, 44}, 2);
  view->countdown->gameObject()->SetLocalPosition(0, -170);
  Button* control = AddButton(card->gameObject(), "AdClose", theme::ButtonStyle::Secondary,
                              PhoneSheet::Tr(rewardAfter > 0 ? "건너뛰기" : "닫기"),
                              HANDLER_OF(view, OnClose), {260, 96}, 3);
  control->gameObject()->SetLocalPosition(0, -290);
  view->controlText = control->gameObject()->GetComponentInChildren<Label>();
  // Update writes to controlText without a check, so the countdown label takes its place when the
  // button has no label.
  if (!view->controlText) view->controlText = view->countdown;
}

bool SampleAdScreen::IsShowing() { return SampleAdView::current != nullptr; }

void SampleAdScreen::Close() {
  // Goes the same way as the close button, so the callback still runs, with false for a video cut
  // short.
  if (SampleAdView::current) SampleAdView::current->OnClose();
}

void AdmobStandIn::Start(const std::string& appId) {
  s_started = true;
  LogInfo("Ad network stand-in started for {}", appId.empty() ? std::string("no app id") : appId);
}

namespace {

// How a sample answers a load, on the library's thread: not at all, with no fill, or filled when it has an ad
// unit to fill.
template <typename Events>
void AnswerSampleLoad(bool& loaded, const std::string& adUnitId, Events& events) {
  switch (SampleAdScreen::fill) {
    // The loaded flag keeps its value here, so an ad filled earlier can still be shown.
    case SampleAdFill::Silent: return;
    case SampleAdFill::NoFill:
      loaded = false;
      OnLibraryThread([&events] {
        if (events.failedToLoad) events.failedToLoad("No fill (sample)");
      });
      return;
    case SampleAdFill::Filled:
      loaded = !adUnitId.empty();
      OnLibraryThread(loaded ? events.loaded : std::function<void()>([&events] {
        if (events.failedToLoad) events.failedToLoad("No ad unit");
      }));
      return;
  }
}

}  // namespace

AdmobStandIn::FullScreen& AdmobStandIn::SharedRewardedVideo() {
  static FullScreen video(true);
  return video;
}

void AdmobStandIn::FullScreen::Load(const std::string& adUnitId) {
  this->adUnitId = adUnitId;  // the unit asked for last
  AnswerSampleLoad(m_loaded, adUnitId, events);
}

// One load pays for one showing, as the flag is cleared before any handler runs. Handlers come in
// a fixed order: opening, started for a video, then on closing rewarded if earned, and closed
// last. The callback holds this, so the object has to outlive the sample on screen.
void AdmobStandIn::FullScreen::Show() {
  if (!m_loaded) return;
  m_loaded = false;
  OnLibraryThread(events.opening);
  if (m_rewarded) OnLibraryThread(events.started);
  SampleAdScreen::Show("A", m_rewarded ? SampleAdScreen::kVideoSeconds : 0, [this](bool rewarded) {
    if (m_rewarded && rewarded) OnLibraryThread(events.rewarded);
    OnLibraryThread(events.closed);
  });
}

// --- the banner view

namespace {

// The pointers are not owned. Show adds a banner and Destroy, which the destructor also calls,
// takes it out; the last entry is the one Visible returns.
std::vector<AdmobStandIn::BannerView*>& ShownBanners() {
  static std::vector<AdmobStandIn::BannerView*> shown;
  return shown;
}

class SampleBannerTap : public Component {
 public:
  SIXFOLD_CONTROLLER(SampleBannerTap)
  AdmobStandIn::BannerView* view = nullptr;
  void OnTap() {
    if (!view) return;
    OnLibraryThread(view->events.opening);
    OnLibraryThread(view->events.leavingApplication);
  }
};

}  // namespace

AdmobStandIn::BannerView::BannerView(std::string adUnitId, int widthPoints, int heightPoints, bool top_)
    : width(widthPoints), height(heightPoints), top(top_), m_adUnitId(std::move(adUnitId)) {}

AdmobStandIn::BannerView::~BannerView() { Destroy(); }

// A height of 50 gives 100 units before the cap, and 250 gives 500. Zero or negative heights count
// as one point.
float AdmobStandIn::BannerView::LayoutHeight() const {
  // The points of the sample are two layout units each; a strip-sized banner never grows past the theme's.
  const float h = float(std::max(height, 1)) * 2;
  return height <= 90 ? std::min(h, theme::kBannerHeight) : h;
}

void AdmobStandIn::BannerView::Load() { AnswerSampleLoad(m_loaded, m_adUnitId, events); }

void AdmobStandIn::BannerView::Show() {
  // A banner already on screen is not built twice, so it has one entry in ShownBanners. The loaded
  // flag is kept, so after Destroy it can be shown again without a new load.
  if (!m_loaded || m_view.Get()) return;
  GameObject* root = MakeUiRoot("SampleBanner", 1000);
  root->KeepAcrossScenes();
  m_view = Weak<GameObject>(root);
  const float w = std::min(720.f, float(std::max(width, 1)) * 2), h = LayoutHeight();
  // Puts the strip's outer edge at 640 or -640: with h 100, the centre is at 590 or -590.
  const float y = top ? 640 - h / 2 : -640 + h / 2;
  GameObject* strip = root->AddChild("BannerAd");
  strip->SetLocalPosition(0, y);
  const bool rectangle = height > 90;
  Sprite* back = AddSprite(strip, "Back", "ui", rectangle ? "card" : "white", {w, h}, 0,
                           rectangle ? theme::kCard : Color::Hex(0x0E0B2E));
  if (rectangle) {
    back->type = Sprite::Type::Sliced;
    for (float& b : back->border) b = theme::kCorner;
    for (int i = 0; i < 3; ++i)
      AddSprite(strip, "Block", "blocks", "block_" + std::to_string(i * 3 + 2), {90, 90}, 1)
          ->gameObject()
          ->SetLocalPosition(-110 + 110 * float(i), 40);
  }
  Label* tag = AddLabel(strip, "Tag", PhoneSheet::Tr("광고 · 시뮬레이션"), theme::kSmallSize,
                        rectangle ? theme::kInkSoft : theme::kTextSoft, {w - 40, 40}, 2);
  tag->gameObject()->SetLocalPosition(0, rectangle ? -h / 2 + 60 : 0);
  auto* tap = strip->AddComponent<SampleBannerTap>();
  tap->view = this;
  Button* button = strip->AddComponent<Button>();
  button->playsSound = false;
  button->onClick.push_back(HANDLER_OF(tap, OnTap));
  AddTouchArea(strip, {w, h});
  // A soft rise into place.
  auto* rise = strip->AddComponent<TweenPosition>();
  // Starts one full height outside its place: a bottom strip with h 100 rises from -690 to -590.
  rise->from = {0, y + (top ? h : -h), 0}, rise->to = {0, y, 0};
  rise->duration = 0.25f, rise->ease = Ease::EaseOut;
  ShownBanners().push_back(this);
}

void AdmobStandIn::BannerView::Destroy() {
  auto& shown = ShownBanners();
  shown.erase(std::remove(shown.begin(), shown.end(), this), shown.end());
  if (GameObject* o = m_view.Get()) {
    // The tap lets go of the banner first, so a tap that still reaches the strip finds null and
    // not a banner that is gone.
    if (GameObject* strip = o->FindDeep("BannerAd")) strip->GetComponent<SampleBannerTap>()->view = nullptr;
    o->Destroy();
  }
  m_view = {};
}

int AdmobStandIn::BannerView::VisibleCount() { return int(ShownBanners().size()); }
AdmobStandIn::BannerView* AdmobStandIn::BannerView::Visible() {
  return ShownBanners().empty() ? nullptr : ShownBanners().back();
}
void AdmobStandIn::BannerView::Tap() {
  if (BannerView* v = Visible())
    if (GameObject* o = v->m_view.Get())
      if (auto* t = o->FindDeep("BannerAd")) t->GetComponent<SampleBannerTap>()->OnTap();
}

void AdColonyStandIn::Configure(const std::string& appId, const std::string& userId,
                                std::vector<std::string> zones) {
  s_zones = std::move(zones);
  LogInfo("Second ad network stand-in configured for {}, user {}", appId, userId);
  std::vector<Zone> configured;
  // Each id is looked up in the list it came from, so only an empty one is reported as disabled.
  for (const std::string& id : s_zones) configured.push_back({id, "Interstitial", ZoneEnabled(id)});
  NextFrame([configured] {
    // Handlers are read when the answer is due, so one set after the call to Configure still gets
    // it.
    if (Handlers().configurationCompleted) Handlers().configurationCompleted(configured);
  });
}

void AdColonyStandIn::Expire(const std::string& zoneId) {
  NextFrame([zoneId] {
    if (Handlers().expiring) Handlers().expiring(zoneId);
  });
}

bool AdColonyStandIn::ZoneEnabled(const std::string& zoneId) {
  return !zoneId.empty() && std::find(s_zones.begin(), s_zones.end(), zoneId) != s_zones.end();
}

AdColonyStandIn::Events& AdColonyStandIn::Handlers() {
  static Events events;
  return events;
}

void AdColonyStandIn::RequestAd(const std::string& zoneId) {
  if (SampleAdScreen::fill == SampleAdFill::Silent) return;
  // Decided at the time of the request; a change of fill or zones before the next frame does not
  // alter the answer.
  const bool filled = SampleAdScreen::fill == SampleAdFill::Filled && ZoneEnabled(zoneId);
  NextFrame([zoneId, filled] {
    auto& h = Handlers();
    if (filled && h.requestAnswered) h.requestAnswered(zoneId);
    if (!filled && h.requestFailed) h.requestFailed(zoneId);
  });
}

void AdColonyStandIn::Show(const std::string& zoneId, bool rewarded) {
  NextFrame([zoneId] {
    if (Handlers().opened) Handlers().opened(zoneId);
  });
  // The sample opens at once, without a check of the zone or of an earlier request. Its closing
  // runs the handlers directly, not on a library thread: the reward event first, and only for a
  // rewarded showing, then closed.
  SampleAdScreen::Show("B", rewarded ? SampleAdScreen::kVideoSeconds : 0, [zoneId, rewarded](bool gotReward) {
    auto& h = Handlers();
    // This network reports a reward event for a skipped video too, without success.
    if (rewarded && h.rewardGranted) h.rewardGranted(zoneId, gotReward);
    if (h.closed) h.closed(zoneId);
  });
}

namespace {
// What this part keeps for the program's life, put back for a fresh start.
[[maybe_unused]] const bool kFreshKept = [] {
  KeepInitialValues(AdColonyStandIn::Handlers());
  return true;
}();
}  // namespace

}  // namespace sixfold
