/*
 * Each enable derives the variant's name from a remembered base name, sets it on the sprite and
 * then fits the sprite to the new picture.
 */
#include "ui/components/sprite_changers.h"

#include "widgets/sprite.h"

namespace sixfold {

void IconChanger::OnEnable() {
  if (!m_UISprite) m_UISprite = gameObject()->GetComponent<Sprite>();
  if (!m_UISprite) return;
  // Filled only while empty: by the next enable the sprite may already carry the variant's name.
  if (m_SpriteName.empty()) m_SpriteName = m_UISprite->spriteName();
  m_UISprite->SetSpriteName(Sprite::VariantName(m_UISprite->atlas(), m_SpriteName, "_a"));
  m_UISprite->gameObject()->SetLocalPosition(m_AndroidPosition);
  m_UISprite->MakePixelPerfect();
}

void JPSpriteChanger::OnEnable() {
  sp = gameObject()->GetComponent<Sprite>();
  if (!sp) return;
  if (!m_knowsBase) {  // remembered once, so enabling again never adds the suffix twice
    m_baseName = sp->spriteName();
    m_knowsBase = true;
  }
  sp->SetSpriteName(Sprite::LanguageName(sp->atlas(), m_baseName));
  sp->MakePixelPerfect();
}

}  // namespace sixfold
