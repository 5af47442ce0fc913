#include "ads/cross/widget_more_game.h"

#include <cmath>
#include <random>
#include <utility>

#include "ads/offer_wall.h"
#include "base/log.h"
#include "base/random.h"
#include "engine/device.h"
#include "engine/time.h"
#include "platform/device.h"
#include "ui/components/localization_label_extension.h"
#include "ui/hub/stm.h"
#include "widgets/button.h"
#include "widgets/label.h"
#include "widgets/layout.h"
#include "widgets/scroll.h"
#include "widgets/sprite.h"
#include "widgets/texture_widget.h"
#include "widgets/theme.h"
#include "widgets/touch.h"
#include "widgets/widget.h"

namespace sixfold {
namespace {

constexpr float kStripGap = 14;
// The list of long banners: its card, and a banner inside it (long banners are six times as wide as high).
constexpr Vec2 kListCard{544, 112};
constexpr Vec2 kListRow{516, 86};

}  // namespace

// --- the swiping strip

Vec2 WidgetMoreGameAd::RowSize() const { return m_AD_TYPE == LONG ? Vec2{716, 120} : Vec2{116, 116}; }

std::string WidgetMoreGameAd::KindName() const {
  switch (m_AD_TYPE) {
    case LONG: return "LONG";
    case ICON: return "ICON";
    default: return "ICON_ANI";
  }
}

void WidgetMoreGameAd::Start() {
  if (DeviceFacts::systemMemoryMB < 800 && m_AD_TYPE == ICON_ANI) m_AD_TYPE = ICON;
  m_listStarted = true;
  m_listTask = StartTask(Check_List());
}

// A strip hidden while it built (its page left, another chapter opened) had its building stopped: it builds
// again when it shows.
void WidgetMoreGameAd::OnEnable() {
  if (m_listStarted && !m_listBuilt && !m_listTask.Running()) m_listTask = StartTask(Check_List());
}

Task WidgetMoreGameAd::Check_List() {
  auto build = std::make_shared<bool>(true);
  co_await offer_wall::Refresh(Weak<Component>(this), gameObject(), build);
  if (!*build || !m_list.table) co_return;
  std::vector<OfferWallEntry> entries = offer_wall::Stored();
  // Each game takes one of the free places, drawn at random. The strips draw from a source of their own: when
  // a strip draws depends on the server's answer, and the player's own draws (the gacha, the roulette) keep
  // their seeded order.
  static Random order{uint32_t(std::random_device{}())};
  std::vector<int> free;
  for (int i = 0; i < int(entries.size()); ++i) free.push_back(i);
  std::vector<OfferWallEntry> slots(entries.size());
  for (const OfferWallEntry& entry : entries) {
    const int pick = int(order.Range(0, int(free.size())));
    slots[size_t(free[size_t(pick)])] = entry;
    free.erase(free.begin() + pick);
  }
  m_dicProduct.clear();
  for (const auto& row : m_list.table->children()) row->Destroy();
  m_rows.clear();
  m_item_Fst = {};
  m_doScroll = false;
  m_offset = 0;
  const std::string suffix = m_AD_TYPE == LONG ? "_l" : m_AD_TYPE == ICON ? "_i" : "_a";
  for (size_t i = 0; i < slots.size(); ++i) {
    const std::string name = "Item_" + std::to_string(i);
    m_dicProduct[name] = slots[i].product;
    GameObject* row = AddRow(m_list, name, RowSize(), Delegate::Bound("Click_URL", this, [this, name] {
                               if (m_list.table) Click_URL(m_list.table->Find(name));
                             }));
    const bool strip = m_AD_TYPE == ICON_ANI;
    co_await LoadRowPicture(Weak<GameObject>(row), offer_wall::Variant(slots[i].image, suffix),
                            [this, row, name, strip](const std::shared_ptr<WebPicture>& picture) {
                              if (!picture || picture->width <= 0) return;
                              const float frame =
                                  m_AD_TYPE == LONG ? 1.f : float(picture->height) / float(picture->width);
                              m_frameWidth[name] = strip ? frame : 1.f;
                              if (m_AD_TYPE != LONG) ShowFrame(row, 0, strip ? frame : 1.f);
                              m_rows.push_back(row);
                              if (Held())
                                m_placeLater = true;
                              else
                                Place();
                            });
  }
  if (GameObject* front = Front()) {
    m_item_Fst = Weak<GameObject>(front);
    _f_w = m_frameWidth[front->name()];
  }
  m_dtNext = m_stopTime;
  m_listBuilt = true;
}

GameObject* WidgetMoreGameAd::Front() const {
  // The rows stand centred on the middle: the nearest is the middle one, the later one of two.
  return m_rows.empty() ? nullptr : m_rows[m_rows.size() / 2];
}

void WidgetMoreGameAd::Place() {
  const float cell = RowSize().x + kStripGap;
  const float start = -(float(m_rows.size()) - 1) * cell / 2;
  for (size_t i = 0; i < m_rows.size(); ++i)
    m_rows[i]->SetLocalPosition(start + float(i) * cell - m_offset, 0);
}

bool WidgetMoreGameAd::Held() const {
  const TouchInput* touch = TouchInput::Instance();
  GameObject* pressed = touch ? touch->PressedObject() : nullptr;
  return pressed && (pressed == gameObject() || pressed->IsDescendantOf(gameObject()));
}

void WidgetMoreGameAd::Update() {
  if (m_emptyLook && m_emptyLook->activeSelf() != m_rows.empty()) m_emptyLook->SetActive(m_rows.empty());
  if (!Held() && std::exchange(m_placeLater, false)) Place();
  if (m_isScrollStop > 0) {
    m_isScrollStop -= Time::unscaledDeltaTime;
    return;
  }
  if (m_list.scroll && m_list.scroll->Dragging()) return Press_URL();
  if (Held()) return;
  const float cell = RowSize().x + kStripGap;
  if (!m_doScroll && m_rows.size() > 1 && m_dtNext > m_stopTime) {
    m_doScroll = true;
    return;
  }
  if (m_doScroll) {
    m_offset += (cell - m_offset) * 0.1f;
    if ((cell - m_offset) * (cell - m_offset) < 0.1f) Swipe();
    Place();
  }
  m_dtNext += Time::unscaledDeltaTime;
  GameObject* front = m_item_Fst.Get();
  if (front && m_AD_TYPE == ICON_ANI) {
    if (_f_w < 1) {
      const int n = int(m_dtNext / 0.1f);
      const float x = _f_w * float(n);
      ShowFrame(front, x - std::floor(x), _f_w);
    } else {
      m_item_Fst = {};  // a square picture has no frames to show
    }
  }
}

// One swipe has ended: the row that left the view joins the end of the strip, and the next one is in front.
void WidgetMoreGameAd::Swipe() {
  m_doScroll = false;
  m_dtNext = 0;
  m_offset = 0;
  if (m_rows.size() > 1) {
    if (GameObject* old = m_item_Fst.Get(); old && m_AD_TYPE == ICON_ANI)
      ShowFrame(old, 0, m_frameWidth[old->name()]);
    m_rows.push_back(m_rows.front());
    m_rows.erase(m_rows.begin());
  }
  Place();
  GameObject* front = Front();
  if (!front) return;
  m_item_Fst = Weak<GameObject>(front);
  _f_w = m_frameWidth[front->name()];
}

void WidgetMoreGameAd::Press_URL() {
  m_isScrollStop = 4;
  if (m_doScroll) Swipe();  // snaps to the nearest row
  if (m_list.scroll) m_list.scroll->ResetPosition();
}

void WidgetMoreGameAd::Click_URL(GameObject* row) {
  Press_URL();
  if (!row) return;
  const auto it = m_dicProduct.find(row->name());
  if (it == m_dicProduct.end()) return;
  if (DeviceFacts::IsTestBuild()) LogInfo("클릭 URL : {}", offer_wall::Link(it->second));
  offer_wall::Click(this, it->second, "크로스마케팅-배너(" + KindName() + ")");
}

WidgetMoreGameAd* AddMoreGameStrip(GameObject* parent, Vec2 at, float width, WidgetMoreGameAd::AD_TYPE kind,
                                   int depth) {
  GameObject* holder = parent->AddChild("MoreGameStrip");
  auto* strip = holder->AddComponent<WidgetMoreGameAd>();
  strip->m_AD_TYPE = kind;
  const float height = kind == WidgetMoreGameAd::LONG ? 128 : 124;
  strip->m_list = AddRowList(holder, "List", at, {width, height}, 130, true, depth);
  // The strip places its rows itself, about its middle.
  strip->m_list.table->SetLocalPosition(0, 0);
  if (auto* grid = strip->m_list.table->GetComponent<Grid>()) grid->SetEnabled(false);
  if (strip->m_list.centring) strip->m_list.centring->SetEnabled(false);
  return strip;
}

std::unique_ptr<GameObject> BuildMoreGameCard(const std::string& name, Vec2 size, bool caption) {
  auto card = std::make_unique<GameObject>(name);
  AddSlicedSprite(card.get(), "Frame", "card", size, 1);
  const std::string title = STM::I().Trans("더 많은 게임");
  const float stripY = caption ? -22.f : 0.f;
  if (caption) {
    Label* label = AddLabel(card.get(), "Caption", title, 28, theme::kInkSoft, {size.x - 40, 38}, 3);
    label->gameObject()->SetLocalPosition(0, size.y / 2 - 32);
  }
  WidgetMoreGameAd* strip =
      AddMoreGameStrip(card.get(), {0, stripY}, size.x - 24, WidgetMoreGameAd::ICON_ANI, 8);
  // While no game shows: a controller and, where the card has no caption, the words.
  GameObject* empty = card->AddChild("EmptyLook");
  empty->SetLocalPosition(0, stripY);
  Sprite* icon = AddSprite(empty, "Icon", "icons", "controller", {72, 72}, 3, Color::Hex(0xC9C0FF));
  if (!caption) {
    icon->gameObject()->SetLocalPosition(-150, 0);
    Label* words = AddLabel(empty, "Caption", title, 32, theme::kInkSoft, {size.x - 280, 44}, 3);
    words->gameObject()->SetLocalPosition(35, 0);
  }
  strip->m_emptyLook = empty;
  return card;
}

// --- the list of long banners

void WidgetMoreGameAd_Item::Start() {
  m_UI_SATATE = 0;
  StartTask(Check_List());
}

Task WidgetMoreGameAd_Item::Check_List() {
  auto build = std::make_shared<bool>(true);
  co_await offer_wall::Refresh(Weak<Component>(this), gameObject(), build);
  if (!*build || !m_list.table) co_return;
  const std::vector<OfferWallEntry> entries = offer_wall::Stored();
  // The default banner stands in the card until a game's banner shows.
  if (m_default_banner) m_default_banner->SetActive(true);
  m_dicProduct.clear();
  for (const auto& row : m_list.table->children()) row->Destroy();
  for (size_t i = 0; i < entries.size(); ++i) {
    const std::string name = "Item_" + std::to_string(i);
    m_dicProduct[name] = entries[i].product;
    GameObject* row = AddRow(m_list, name, kListRow, Delegate::Bound("Click_URL", this, [this, name] {
                               if (m_list.table) Click_URL(m_list.table->Find(name));
                             }));
    co_await LoadRowPicture(Weak<GameObject>(row), offer_wall::Variant(entries[i].image, "_l"),
                            [this](const std::shared_ptr<WebPicture>& p) {
                              if (!p) return;
                              m_tableRepaint = true;
                              if (m_default_banner) m_default_banner->SetActive(false);
                            });
  }
  // Rows whose pictures all failed leave the list as empty as no games at all.
  if (m_default_banner) m_default_banner->SetActive(ShownRows(m_list) == 0);
  co_await Scroll_List();
}

Task WidgetMoreGameAd_Item::Scroll_List() {
  if (!m_list.table || m_list.table->ChildCount() < 2) co_return;
  while (ShownRows(m_list) > 0) {
    for (size_t i = 0; i < m_list.table->ChildCount(); ++i) {
      if (m_stopped) co_return;
      GameObject* row = m_list.table->Child(i);
      if (!Shown(row)) continue;
      m_list.centring->CenterOn(row);
      co_await WaitSeconds{7};
    }
  }
}

void WidgetMoreGameAd_Item::Update() {
  if (!m_stopped && m_list.scroll && m_list.scroll->Dragging()) Press_URL();
  if (!m_tableRepaint) return;
  m_tableRepaint = false;
  Relayout(m_list);
}

void WidgetMoreGameAd_Item::Press_URL() { m_stopped = true; }

void WidgetMoreGameAd_Item::Click_URL(GameObject* row) {
  if (!row) return;
  const auto it = m_dicProduct.find(row->name());
  if (it != m_dicProduct.end()) offer_wall::Click(this, it->second, "");
}

void WidgetMoreGameAd_Item::Click_Default() {
  Device::OpenURL(std::string(offer_wall::kMoreGamesPage) + "?referrer=" + offer_wall::Referrer());
}

void WidgetMoreGameAd_Item::Set_Scale(float x, float y) {
  const float w = float(int(x * 720)), h = float(int(y * 120));
  if (m_frame) m_frame->size = {w, h};
  if (m_list.view)
    if (auto* panel = m_list.view->GetComponent<Panel>()) panel->clipRect = {-w / 2, -h / 2, w, h};
  if (m_list.table) m_list.table->SetLocalScale({x, y, 1});
  if (m_default_banner) m_default_banner->SetLocalScale({x, y, 1});
}

WidgetMoreGameAd_Item* AddMoreGameList(GameObject* parent, Vec2 at, int depth) {
  GameObject* holder = parent->AddChild("MoreGameList");
  holder->SetLocalPosition(at.x, at.y);
  auto* list = holder->AddComponent<WidgetMoreGameAd_Item>();
  // A card of the screens' look with the long banners inside it, one at a time.
  list->m_frame = AddSlicedSprite(holder, "Frame", "card", kListCard, depth - 1);
  const Vec2 window = kListCard - Vec2{16, 16};
  list->m_list = AddRowList(holder, "List", {0, 0}, window, window.y, false, depth);
  // The default banner fills the card: the controller and the words, and a tap opens the page of the
  // maker's games.
  GameObject* fallback = holder->AddChild("DefaultBanner");
  fallback->AddComponent<Panel>()->depth = depth + 1;  // above the list's window, which takes its drags
  auto* button = fallback->AddComponent<Button>();
  button->onClick.push_back(HANDLER_OF(list, Click_Default));
  AddTouchArea(fallback, kListCard);
  GameObject* look = fallback->AddChild("Look");
  Sprite* icon = AddSprite(look, "Icon", "icons", "controller", {60, 60}, 2, Color::Hex(0xC9C0FF));
  const std::string title = STM::I().Trans("더 많은 게임");
  Label* words = AddLabel(look, "Caption", title, 32, theme::kInkSoft, {kListCard.x - 170, 44}, 2);
  icon->gameObject()->SetLocalPosition(-kListCard.x / 2 + 70, 0);
  words->gameObject()->SetLocalPosition(35, 0);
  fallback->SetActive(false);
  list->m_default_banner = fallback;
  return list;
}

}  // namespace sixfold
