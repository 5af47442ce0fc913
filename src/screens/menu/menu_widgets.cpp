/*
 * Animates the menu's small widgets, each from its own Update and with time summed from
 * Time::deltaTime. The ticker scrolls a label, the gift box and the flip-books step through
 * numbered sprite names, and the offline guard dims its button when the connection is lost. The
 * functions at the end attach these components to existing objects and register the offline icon
 * that the guard instantiates.
 */
#include "screens/menu/menu_widgets.h"

#include "engine/engine.h"
#include "engine/time.h"
#include "net/client/net_st.h"
#include "ui/anim/af_widget.h"
#include "widgets/button.h"
#include "widgets/label.h"
#include "widgets/layout.h"
#include "widgets/sprite.h"

namespace sixfold {

// --- the ticker

void ScriptTop::Update() {
  if (!m_Scroll_label) return;
  auto* label = m_Scroll_label->GetComponent<Label>();
  const float width = label ? label->size.x : 0;
  Vec3 p = m_Scroll_label->localPosition();
  // The label runs left until its right edge reaches x 0, then restarts at the background's width:
  // a label 300 wide turns back at x -300.
  if (p.x + width > 0) {
    // 0.2 world units a second, whatever the scale of the screen.
    const float scale = m_Scroll_label->LossyScale().x;
    // At scale 0.5, a frame of 0.1 s moves 0.04 local units, which is 0.02 in the world. A scale
    // of zero counts as 1 to avoid the division.
    p.x -= Time::deltaTime / 5.f / (scale > 0 ? scale : 1.f);
    m_Scroll_label->SetLocalPosition(p);
    return;
  }
  const Sprite* back = m_Scroll_back ? m_Scroll_back->GetComponent<Sprite>() : nullptr;
  m_Scroll_label->SetLocalPosition({back ? back->size.x : 0, 0, 0});
}

// --- the offline guard

void ScriptOfflineGuard::Start() {
  GameObject* parent = gameObject()->parent();
  if (!parent) return;
  // The icon becomes a sibling of the button, not a child, so it does not inherit the button's
  // position, scale, active state or end; the methods below carry each of these over.
  m_InstantIcon = Engine::Get().InstantiateUnder(m_Icon.empty() ? kOfflineIcon : m_Icon, parent);
  if (!m_InstantIcon) return;
  m_InstantIcon->SetActive(false);
  if (auto* icon = m_InstantIcon->GetComponent<Sprite>()) {
    if (auto* bridge = gameObject()->GetComponent<AF_WIDGET>())
      icon->depth = bridge->depth + 1;
    else if (auto* own = gameObject()->GetComponent<Sprite>())
      icon->depth = own->depth + 1;
    if (GameObject* mark = m_InstantIcon->Find("Mark"))
      if (auto* sprite = mark->GetComponent<Sprite>()) sprite->depth = icon->depth + 1;
  }
}

void ScriptOfflineGuard::Update() {
  if (m_InstantIcon) {
    m_InstantIcon->SetLocalScale(gameObject()->localScale());
    m_InstantIcon->SetLocalPosition(gameObject()->localPosition() + Vec3(0, 0, -1));
  }
  const bool online = Net_ST::I().IsConnect();
  // Colour, button and icon are touched only when the connection changes.
  if (online == m_isOnline) return;
  m_isOnline = online;
  if (auto* back = gameObject()->GetComponent<Sprite>()) back->color.a = online ? 1.0f : 0.2f;
  if (auto* button = gameObject()->GetComponent<Button>()) button->SetEnabled(online);
  if (m_InstantIcon) m_InstantIcon->SetActive(!online);
}

void ScriptOfflineGuard::OnEnable() {
  if (m_InstantIcon && !m_isOnline) m_InstantIcon->SetActive(true);
}

void ScriptOfflineGuard::OnDisable() {
  if (m_InstantIcon && !m_isOnline) m_InstantIcon->SetActive(false);
}

void ScriptOfflineGuard::OnDestroy() {
  // Being a sibling, the icon would otherwise outlive the button.
  if (m_InstantIcon) m_InstantIcon->Destroy();
  m_InstantIcon = nullptr;
}

// --- the gift box

void GameAdGiftBox::OnEnable() {
  estate = eStart;
  fdt = 0;
  if (m_sprite) m_sprite->SetSpriteName("icon_gif_01");
}

void GameAdGiftBox::Update() {
  if (!m_sprite) return;
  if (estate == eStart) {
    // The opening frames, at the loop's pace, up to the fifth.
    fdt += Time::deltaTime;
    if (m_sprite->spriteName() != "icon_gif_05") {
      if (fdt > 0.1f) {
        // The number starts at character 9: "icon_gif_03" reads as 3, and the next name is
        // "icon_gif_04".
        const int shown = std::min(5, std::atoi(m_sprite->spriteName().c_str() + 9) + 1);
        m_sprite->SetSpriteName("icon_gif_0" + std::to_string(shown));
        fdt = 0;
      }
      return;
    }
    estate = eJump;
  }
  fdt += Time::deltaTime;
  if (fdt <= 0.1f) return;
  ++nFrame;
  std::string name = (nFrame <= 9 ? "icon_gif_0" : "icon_gif_") + std::to_string(nFrame);
  m_sprite->SetSpriteName(Sprite::LanguageName(m_sprite->atlas(), name));
  // Frame 15 is shown before the counter falls back to 5, so the next step shows 6 and the loop
  // runs from 6 to 15.
  if (nFrame > 14) nFrame = 5;
  fdt = 0;
}

// --- the flip-books

void FlipBook::Update() {
  if (!m_sprite) return;
  const Look l = look();
  if (!bplayed) {
    fdt += Time::deltaTime;
    if (l.hideInPause) m_sprite->SetSpriteName(l.prefix + std::to_string(aninum + 1));
    if (fdt > l.frameTime) {
      ++aninum;
      if (!l.hideInPause)
        m_sprite->SetSpriteName(
            l.japanese ? Sprite::LanguageName(m_sprite->atlas(), l.prefix + std::to_string(aninum))
                       : l.prefix + std::to_string(aninum));
      if (l.hideInPause) m_sprite->SetEnabled(true);
      // The run ends one past lastCount: with 8, the step to 9 ends it. A book that is not hidden
      // has just been given frame 9 and keeps it through the pause.
      if (aninum > l.lastCount) {
        aninum = 0;
        bplayed = true;
      }
      fdt = 0;
    }
    if (!bplayed) return;
  }
  fdelay += Time::deltaTime;
  // Hidden until the first frame step of the next run enables it again, so the gap lasts one
  // frameTime longer than the pause.
  if (l.hideInPause) m_sprite->SetEnabled(false);
  if (fdelay > l.pause) {
    fdelay = 0;
    bplayed = false;
  }
}

// Turns the button's "Icon" child into the gift box. Returns null, changing nothing, when the
// button, the child or its Sprite is absent.
GameAdGiftBox* MakeGiftBoxIcon(GameObject* button, float size) {
  GameObject* icon = button ? button->Find("Icon") : nullptr;
  auto* sprite = icon ? icon->GetComponent<Sprite>() : nullptr;
  if (!sprite) return nullptr;
  sprite->SetSprite("fx", "icon_gif_01");
  sprite->size = {size, size};
  sprite->color = Color::White();
  auto* box = icon->AddComponent<GameAdGiftBox>();
  box->m_sprite = sprite;
  return box;
}

template <typename Effect>
Effect* AddEffect(GameObject* over, const std::string& firstFrame, Vec2 size, int depth) {
  Sprite* sprite = AddSprite(over, "Effect", "fx", firstFrame, size, depth);
  auto* effect = sprite->gameObject()->template AddComponent<Effect>();
  effect->m_sprite = sprite;
  return effect;
}
// The template's body is visible only in this source, so an effect type used elsewhere needs its
// own line here or it will not link.
template titleani* AddEffect<titleani>(GameObject*, const std::string&, Vec2, int);
template buttonani* AddEffect<buttonani>(GameObject*, const std::string&, Vec2, int);
template shopani* AddEffect<shopani>(GameObject*, const std::string&, Vec2, int);

// Must run before a guard with an empty m_Icon starts. The child's name "Mark" is the one the
// guard looks up to raise its depth above the badge.
void RegisterMenuWidgetTemplates() {
  Engine::Get().RegisterTemplate(ScriptOfflineGuard::kOfflineIcon, [] {
    auto icon = std::make_unique<GameObject>("OfflineIcon");
    auto* badge = icon->AddComponent<Sprite>("blocks", "hexa_soft");
    badge->size = {44, 44};
    badge->color = Color::Hex(0x7A6FA8);
    GameObject* mark = icon->AddChild("Mark");
    mark->SetLocalPosition(0, 0);
    auto* sprite = mark->AddComponent<Sprite>("icons", "wifi-off");
    sprite->size = {26, 26};
    return icon;
  });
}

}  // namespace sixfold
