// Draws every widget and a label in each of the game's scripts in a headless window, saves the picture as
// widget_gallery.png in the build's shots folder for a person to look at, and checks that no glyph is
// missing.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/engine.h"
#include "engine/host.h"
#include "engine/text.h"
#include "widgets/button.h"
#include "widgets/controls.h"
#include "widgets/effects.h"
#include "widgets/label.h"
#include "widgets/layout.h"
#include "widgets/scroll.h"
#include "widgets/sprite.h"
#include "widgets/theme.h"
#include "widgets/ui_root.h"
#include "widgets/widget.h"

namespace sixfold {
namespace {

// Pairs of a language code and a text in that language. The order matters: the test below places
// the labels by index and changes the one at index 1, the English one.
const std::vector<std::pair<std::string, std::string>> kScripts = {
    {"ko", "안녕하세요 퍼즐"},   {"en", "Hello puzzle"},       {"ja", "こんにちは パズル"},
    {"zh-cn", "你好 拼图"},      {"zh-tw", "你好 拼圖"},       {"pt", "Olá quebra-cabeça"},
    {"es", "Hola rompecabezas"}, {"de", "Hallo Rätsel"},       {"ru", "Привет головоломка"},
    {"ar", "مرحبا لغز"},         {"fr", "Bonjour casse-tête"}, {"id", "Halo teka-teki"},
    {"it", "Ciao rompicapo"},    {"vi", "Xin chào câu đố"},    {"hi", "नमस्ते पहेली"},
    {"th", "สวัสดี ปริศนา"}};

// Builds one tree holding everything, runs a single frame and draws it once. Positions are
// measured from the middle of a 720 by 1280 ground, so x runs from -360 to 360.
TEST(WidgetGallery, EveryWidgetAndEveryScriptDraws) {
  std::string error;
  HostConfig config;
  config.headless = true;
  auto host = Host::Open(config, &error);
  ASSERT_TRUE(host) << error;
  // The labels below are laid out and checked for glyphs, so the fonts have to be ready before the
  // first of them.
  InitFonts();
  GameObject* root = MakeUiRoot("UI Root");
  // The depth of -10 keeps the ground behind everything else on the root.
  AddSprite(root, "Ground", "ui", "background", {720, 1280}, -10);

  // Sprites: simple, sliced, filled three ways, tinted.
  for (int i = 0; i < 9; ++i)
    AddSprite(root, "Block", "blocks", "block_" + std::to_string(i), {64, 64}, 1)
        ->gameObject()
        ->SetLocalPosition(-288 + 72 * float(i), 560);
  Sprite* gauge = AddSprite(root, "Gauge", "ui", "button_yellow", {300, 40}, 1);
  gauge->type = Sprite::Type::Filled, gauge->fillAmount = 0.6f;
  gauge->gameObject()->SetLocalPosition(-170, 480);
  Sprite* radial = AddSprite(root, "Radial", "blocks", "block_2", {80, 80}, 1);
  radial->type = Sprite::Type::Filled, radial->fill = Sprite::Fill::Radial, radial->fillAmount = 0.7f;
  radial->gameObject()->SetLocalPosition(120, 480);
  Sprite* tinted = AddSprite(root, "Tinted", "blocks", "block_8", {80, 80}, 1, Color::Gray());
  tinted->gameObject()->SetLocalPosition(220, 480);

  // Buttons, a toggle, a slider, a drop-down list and a text input.
  AddButton(root, "Play", theme::ButtonStyle::Primary, "Play", Delegate::Free("Play", [] {}), {320, 100}, 2,
            "play-fill")
      ->gameObject()
      ->SetLocalPosition(-170, 380);
  // The delegates do nothing, since no button is pressed here; only the look counts.
  AddButton(root, "Daily", theme::ButtonStyle::Positive, "Daily", Delegate::Free("Daily", [] {}), {200, 90},
            2)
      ->gameObject()
      ->SetLocalPosition(100, 380);
  // An empty caption with an icon name shows a button that has only a picture.
  AddButton(root, "Gear", theme::ButtonStyle::Secondary, "", Delegate::Free("Gear", [] {}), {90, 90}, 2,
            "gear-fill")
      ->gameObject()
      ->SetLocalPosition(270, 380);
  Button* off = AddButton(root, "Off", theme::ButtonStyle::Danger, "Disabled", Delegate::Free("Off", [] {}),
                          {240, 80}, 2);
  // Only the look is switched to disabled, and this has to be done after the button is built.
  off->SetEnabledLook(false);
  off->gameObject()->SetLocalPosition(-200, 280);
  GameObject* toggle = root->AddChild("Toggle");
  toggle->SetLocalPosition(20, 280);
  AddSprite(toggle, "Box", "ui", "button_plain", {64, 64}, 2);
  auto* t = toggle->AddComponent<Toggle>();
  // The mark is a sprite of its own at depth 3, above the box at depth 2, and the toggle is handed
  // it before its value is set.
  t->checkmark = AddSprite(toggle, "Check", "icons", "check-lg", {48, 48}, 3, theme::kInk);
  t->value = true;
  GameObject* slider = root->AddChild("Slider");
  slider->SetLocalPosition(200, 280);
  auto* s = slider->AddComponent<Slider>();
  // Bar and thumb are separate sprites; the greater depth puts the thumb on top of the bar.
  s->foreground = AddSprite(slider, "Bar", "ui", "button_blue", {200, 30}, 2);
  s->thumb = AddSprite(slider, "Thumb", "ui", "button_yellow", {40, 40}, 3);
  s->value = 0.4f;
  GameObject* drop = root->AddChild("Drop");
  drop->SetLocalPosition(-170, 190);
  AddSprite(drop, "Back", "ui", "button_plain", {300, 70}, 2)->type = Sprite::Type::Sliced;
  auto* list = drop->AddComponent<PopupList>();
  // The items mix Latin, Korean and Japanese letters, though a single label serves the whole list.
  list->items = {"English", "한국어", "日本語"};
  list->label = AddLabel(drop, "Label", "", 28, theme::kInk, {260, 50}, 3);
  GameObject* input = root->AddChild("Input");
  input->SetLocalPosition(170, 190);
  Sprite* field = AddSprite(input, "Field", "ui", "card", {300, 70}, 2);
  field->type = Sprite::Type::Sliced;
  // Two borders of 30 make 60, which still leaves a stretch of 10 in the field's height of 70.
  for (float& b : field->border) b = 30;
  auto* in = input->AddComponent<TextInput>();
  // No text is typed in this test, so the placeholder is what the input has to show.
  in->placeholder = "Nickname";
  in->label = AddLabel(input, "Text", "", 28, theme::kInk, {260, 50}, 3);

  // A clipped, scrolled list laid out by a grid, on a card.
  GameObject* listRoot = root->AddChild("List");
  listRoot->SetLocalPosition(0, -20);
  auto* panel = listRoot->AddComponent<Panel>();
  // The clip is given as left, bottom, width and height around the list's own origin, so it moves
  // with the list. The panel's depth is weighed before the depths of the widgets inside it.
  panel->depth = 2, panel->clipping = true, panel->clipRect = {-320, -110, 640, 220};
  GameObject* rows = listRoot->AddChild("Rows");
  auto* grid = rows->AddComponent<Grid>();
  // Four cells of 160 fill the clip's width of 640 exactly. Twelve cells make three rows, 330 high
  // against a clip of 220, so part of the grid is cut off and the clipping can be seen.
  grid->cell = {160, 110}, grid->maxPerLine = 4, grid->centred = true;
  for (int i = 0; i < 12; ++i) {
    GameObject* cell = rows->AddChild("Cell");
    // A card of 150 by 100 in a cell of 160 by 110 leaves a gap of 10 between neighbours.
    Sprite* back = AddSprite(cell, "Card", "ui", "card", {150, 100}, 1);
    back->type = Sprite::Type::Sliced;
    for (float& b : back->border) b = 30;
    AddLabel(cell, "N", std::to_string(i + 1), 36, theme::kInk, {120, 60}, 2);
  }
  // Called once all the cells are there. Until then they lie on top of each other at the origin of
  // their parent.
  grid->Reposition();

  // Particles and a mesh.
  GameObject* burst = root->AddChild("Burst");
  burst->SetLocalPosition(-250, -160);
  auto* particles = burst->AddComponent<Particles>();
  particles->Burst(30, 300, {theme::kPieces[0], theme::kPieces[1], theme::kPieces[2]});
  // Without gravity the pieces spread evenly around the burst instead of falling.
  particles->gravity = {0, 0};
  GameObject* mesh = root->AddChild("Mesh");
  mesh->SetLocalPosition(250, -160);
  auto* m = mesh->AddComponent<MeshWidget>();
  // Each vertex has a position, a colour and a texture point; the three indices below join them
  // into one triangle, 80 wide and 80 high.
  m->vertices = {{{-40, -40}, theme::kPieces[3], {0, 0}},
                 {{0, 40}, theme::kPieces[4], {0, 0}},
                 {{40, -40}, theme::kPieces[5], {0, 0}}};
  m->indices = {0, 1, 2};

  // A label in each script, with an outline on one and colour mark-up on another.
  std::vector<Label*> labels;
  for (size_t i = 0; i < kScripts.size(); ++i) {
    // The language is one setting shared by all labels, so it is set before each label is made and
    // stays until that label has been refreshed.
    Label::language = kScripts[i].first;
    Label* l = AddLabel(root, "Script", kScripts[i].second, 28, Color::White(), {340, 44}, 2);
    // Even entries go left and odd ones right, and the whole-number i / 2 gives both of a pair the
    // same row. Entry 5 lands at 175, -336. Labels 340 wide around -175 and 175 leave 10 between
    // the columns.
    l->gameObject()->SetLocalPosition(i % 2 ? 175 : -175, -240 - 48 * float(i / 2));
    // Lays the label out now, so that the two checks below have a result before any frame has run.
    l->Refresh();
    EXPECT_FALSE(l->missingGlyphs()) << kScripts[i].first;
    EXPECT_FALSE(l->overflows()) << kScripts[i].first;
    labels.push_back(l);
  }
  // Put back, because the setting would otherwise stay at the last script for whatever comes next.
  Label::language = "en";
  // The tags colour only the first word; [-] ends the colour.
  labels[1]->SetText("[FFC933]Hello[-] puzzle");
  labels[1]->outline = 3, labels[1]->outlineColor = theme::kOutline;

  Engine::Get().Frame();
  // The particles are moved on by a direct call, after the frame and before the draw that shows
  // them.
  particles->Update();
  host->Draw([](Renderer& r) { DrawWidgets(r); });
  // The picture lands in the build's folder, wherever the tests are run from.
  const std::filesystem::path folder = std::filesystem::path(SIXFOLD_TEST_GENERATED).parent_path() / "shots";
  // Does nothing when the folder is already there, so the test can be run again.
  std::filesystem::create_directories(folder);
  ASSERT_TRUE(host->SavePng((folder / "widget_gallery.png").string()));
  // A lower bound rather than an exact count: it catches a picture that is mostly empty without
  // tying the test to how draws are grouped.
  EXPECT_GT(host->renderer().drawCalls, 60);
}

}  // namespace
}  // namespace sixfold
