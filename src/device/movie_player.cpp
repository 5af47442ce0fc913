/*
 * Builds a title card in its own UI root, lets its tweens run while the coroutine waits, then
 * destroys the root, which takes the whole card with it.
 */
#include "device/movie_player.h"

#include "engine/engine.h"
#include "widgets/button.h"
#include "widgets/label.h"
#include "widgets/layout.h"
#include "widgets/sprite.h"
#include "widgets/theme.h"
#include "widgets/tween.h"
#include "widgets/ui_root.h"
#include "widgets/widget.h"

namespace sixfold {

Task FullScreenMovie::Play(std::string path) {
  // Above everything, and kept across a scene load, as the phone's player would be.
  GameObject* root = MakeUiRoot("FullScreenMovie", 1000);
  root->KeepAcrossScenes();
  // The root may be destroyed by others during the wait, so it is looked up again through this
  // weak handle before it is removed.
  Weak<GameObject> screen(root);
  Sprite* black = AddSprite(root, "Black", "ui", "white", {1600, 2600}, 0, Color::Black());
  AddTouchArea(black->gameObject(), black->size);
  GameObject* card = root->AddChild("Card");
  // Blocks land at x -130, 0 and 130. The last starts after 0.3 s and falls for 0.5 s, so all rest
  // by 0.8 s, well within kLength.
  for (int i = 0; i < 3; ++i) {
    Sprite* block = AddSprite(card, "Block", "blocks", "block_" + std::to_string(i * 3), {110, 110}, 1);
    block->gameObject()->SetLocalPosition(-130 + 130 * float(i), 80);
    auto* drop = block->gameObject()->AddComponent<TweenPosition>();
    drop->from = {-130 + 130 * float(i), 300, 0}, drop->to = {-130 + 130 * float(i), 80, 0};
    drop->duration = 0.5f, drop->delay = 0.15f * float(i), drop->ease = Ease::BounceOut;
    drop->ResetToBeginning();
  }
  Label* title = AddLabel(card, "Title", "Sixfold", 96, Color::White(), {600, 120}, 2);
  title->gameObject()->SetLocalPosition(0, -70);
  Label* note = AddLabel(root, "Note", "Intro movie (sample)", 24, theme::kTextSoft, {500, 36}, 2);
  note->gameObject()->SetLocalPosition(0, -560);
  // The card has a panel of its own, one above the root's 1000, for the fade; the note hangs from
  // the root and is not part of it.
  auto* fade = card->AddComponent<Panel>();
  fade->depth = 1001;
  auto* in = card->AddComponent<TweenAlpha>();
  in->from = 0, in->to = 1, in->duration = 0.6f, in->ease = Ease::Linear;
  in->ResetToBeginning();
  co_await WaitRealSeconds{kLength};
  if (GameObject* o = screen.Get()) o->Destroy();
}

}  // namespace sixfold
