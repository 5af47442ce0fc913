/*
 * Fills the developer sheet with three independent samples, each built from plain labels, sprites
 * and buttons under the given sheet. BuildPvpSample creates a live widget and wires its fields and
 * buttons, then returns it to the caller. The other two only draw: BuildPathPicture turns a logged
 * text into coloured cells, and BuildLogView copies the console's lines as they are at the time of
 * the call, so neither follows later changes.
 */
#include "app/devtools/dev_samples.h"

#include "app/devtools/pvp_button.h"
#include "base/text.h"
#include "platform/debug_log_console.h"
#include "ui/anim/af_sprite_ani.h"
#include "ui/hub/stm.h"
#include "widgets/button.h"
#include "widgets/label.h"
#include "widgets/layout.h"
#include "widgets/sprite.h"
#include "widgets/tween.h"

namespace sixfold {

namespace {

using theme::ButtonStyle;

const Color kSoftInk = Color::Hex(0x7A70A8);

std::string Tr(std::string_view text) { return STM::I().Trans(text); }

// The box is 12 units taller than the font size, so size 30 gives {560, 42}. The label starts at x
// 0; a caller that needs another x moves it afterwards.
Label* Line(GameObject* parent, const std::string& name, const std::string& text, float y, float size = 30,
            Color color = theme::kInk) {
  Label* l = AddLabel(parent, name, text, size, color, {560, size + 12}, 4);
  l->gameObject()->SetLocalPosition(0, y);
  return l;
}

Button* Place(Button* b, float x, float y) {
  b->gameObject()->SetLocalPosition(x, y);
  return b;
}

}  // namespace

ScriptPVPbutton* BuildPvpSample(GameObject* sheet, GameObject* popupParent) {
  GameObject* root = sheet->AddChild("PvpSample");
  // Inactive while it is being built, so that the widget does not run with fields that are still
  // null; the last step before the return switches it on.
  root->SetActive(false);
  auto* pvp = root->AddComponent<ScriptPVPbutton>();
  pvp->m_PopupParent = popupParent;
  Place(AddButton(root, "", ButtonStyle::Primary, Tr("PVP 시작"), HANDLER_OF(pvp, Sample_PVP_TOGGLE),
                  {400, 96}, 4, "controller"),
        0, 250);

  GameObject* waiting = root->AddChild("Waiting");
  waiting->SetLocalPosition(0, 150);
  GameObject* spinner = waiting->AddChild("Spinner");
  spinner->SetLocalPosition(-190, 0);
  AddSprite(spinner, "Icon", "icons", "hourglass-split", {52, 52}, 4, theme::kInk);
  auto* spin = spinner->AddComponent<TweenRotation>();
  // One full turn every 1.6 seconds. The end angle looks the same as the start, and linear easing
  // keeps the speed even, so the loop shows no seam.
  spin->from = 0, spin->to = -360, spin->duration = 1.6f, spin->style = Tweener::Style::Loop;
  spin->ease = Ease::Linear;
  // Line puts the text at x 0; it is moved to 30 to make room for the spinner at -190.
  Line(waiting, "WaitingText", Tr("상대를 기다리는 중"), 0, 30)->gameObject()->SetLocalPosition(30, 0);
  pvp->m_Ani_pvp = waiting;

  // Each score carries its caption, so that both show and hide together.
  const auto score = [&](const std::string& name, const char* caption, float y) {
    Label* l = AddLabel(root, name, "", 34, theme::kInk, {200, 46}, 4);
    l->gameObject()->SetLocalPosition(90, y);
    // The caption is a child of the score, so its place is relative: -230 from a score at x 90
    // puts it at -140 on the root.
    Label* c = AddLabel(l->gameObject(), "Caption", Tr(caption), 26, kSoftInk, {260, 40}, 4);
    c->gameObject()->SetLocalPosition(-230, 0);
    return l;
  };
  pvp->m_Text_Elo_me = score("EloMe", "내 점수", 80);
  pvp->m_Text_Nick_enemy = Line(root, "NickEnemy", "", 20, 34, theme::kInk);
  pvp->m_Text_MoreInfo_enemy = Line(root, "MoreInfoEnemy", "", -24, 26, kSoftInk);
  pvp->m_Text_Elo_enemy = score("EloEnemy", "상대 점수", -64);

  GameObject* battle = root->AddChild("BattlePanel");
  battle->SetLocalPosition(0, -190);
  Place(AddButton(battle, "", ButtonStyle::Secondary, Tr("메세지"), HANDLER_OF(pvp, Sample_SEND_MESSAGE),
                  {270, 88}, 4, "chat-dots-fill"),
        -140, 40);
  Place(AddButton(battle, "", ButtonStyle::Secondary, Tr("데이터"), HANDLER_OF(pvp, Sample_SEND_DATA),
                  {270, 88}, 4, "send-fill"),
        140, 40);
  for (int i = 0; i < 3; ++i) {
    // The button's name carries its index after the comma, as in "emotion,2", and the handler is
    // handed that button.
    const std::string name = "emotion," + std::to_string(i);
    static const char* kIcons[] = {"heart-fill", "star-fill", "emoji-smile-fill"};
    GameObject* holder = battle->AddChild("EmotionHolder" + std::to_string(i));
    holder->SetLocalPosition(-190 + 190 * float(i), -60);
    // The button does not exist yet when its delegate is made, so the delegate captures the holder
    // and takes its first child at the time of the tap. Nothing may be added to the holder ahead
    // of the button.
    Button* b = AddButton(holder, name, ButtonStyle::Plain, "",
                          Delegate::Bound("Sample_PVP_EMOTION", pvp,
                                          [pvp, o = holder] { pvp->Sample_PVP_EMOTION(o->Child(0)); }),
                          {120, 88}, 4, kIcons[i]);
    (void)b;
  }
  const struct {
    const char* caption;
    const char* icon;
    ButtonStyle style;
    Delegate click;
  } results[] = {
      {"승리", "trophy-fill", ButtonStyle::Positive, HANDLER_OF(pvp, Sample_PVP_WIN)},
      {"패배", "flag-fill", ButtonStyle::Danger, HANDLER_OF(pvp, Sample_PVP_LOST)},
      {"무승부", "dash-lg", ButtonStyle::Secondary, HANDLER_OF(pvp, Sample_PVP_DRAW)},
      {"취소", "x-lg", ButtonStyle::Secondary, HANDLER_OF(pvp, Sample_PVP_CANCEL)},
  };
  // Two columns filled row by row: the remainder picks the side and the whole-number division the
  // row. Index 0 lands at (-140, -160), 1 at (140, -160), 2 at (-140, -256) and 3 at (140, -256).
  for (int i = 0; i < 4; ++i)
    Place(AddButton(battle, "", results[i].style, Tr(results[i].caption), results[i].click, {270, 84}, 4,
                    results[i].icon),
          i % 2 ? 140 : -140, -160 - 96 * float(i / 2));
  pvp->m_Panel_Battle = battle;

  GameObject* emotion = root->AddChild("Emotion");
  emotion->SetLocalPosition(220, 80);
  auto* player = emotion->AddComponent<AF_SPRITE_ANI>();
  player->m_isWIDGET = true;
  // Above the depth 4 given to the buttons and texts of this sample, so the animation is drawn
  // over them.
  player->SetDepth(8);
  player->SetSprite("anim/emotion");
  pvp->m_Ani_Emotion = player;
  emotion->SetActive(false);
  root->SetActive(true);
  return pvp;
}

void BuildPathPicture(GameObject* sheet, const std::string& picture) {
  const std::vector<std::string> lines = Split(picture, '\n');
  if (lines.empty()) return;
  // The log's first line, "길찾기[뚫렸음]:", shown in the player's language.
  const bool open = lines[0].find("뚫렸음") != std::string::npos;
  Line(sheet, "PathTitle", Tr("길찾기") + " : " + Tr(open ? "뚫렸음" : "막혔음"), 250, 34);
  constexpr float kCell = 76;
  for (size_t row = 1; row < lines.size(); ++row) {
    // Cells are separated by tabs, and what stands before the first tab is no cell, which is why
    // the columns count from 1.
    const std::vector<std::string> marks = Split(lines[row], '\t');
    for (size_t column = 1; column < marks.size(); ++column) {
      const std::string& mark = marks[column];
      // Column 4 is the middle, so seven columns run from -228 to 228. Row 1 lies at 94 and each
      // further row 76 lower.
      const float x = (float(column) - 4) * kCell, y = 170 - float(row) * kCell;
      const Color colour = mark == "#"                  ? Color::Hex(0x3B2A8C)
                           : mark == "*"                ? Color::Hex(0xFFC933)
                           : mark == "S" || mark == "E" ? Color::Hex(0x19B88A)
                                                        : Color::Hex(0xC9BEF2);
      // Each cell is 68 wide on a step of 76, which leaves a gap of 8 between neighbours.
      Sprite* cell = AddSprite(sheet, "Cell" + mark, "ui", "pill", {kCell - 8, kCell - 8}, 3, colour);
      cell->type = Sprite::Type::Sliced;
      for (float& b : cell->border) b = 24;
      cell->gameObject()->SetLocalPosition(x, y);
      // The two commonest kinds of cell are told apart by colour alone; the other marks are also
      // written out.
      if (mark != "." && mark != "#") {
        Label* l = AddLabel(cell->gameObject(), "Mark", mark, 30, mark == "*" ? theme::kInk : Color::White(),
                            {60, 40}, 5);
        (void)l;
      }
    }
  }
}

void BuildLogView(GameObject* sheet, const DebugLogConsole* console) {
  if (!console) {
    Line(sheet, "NoConsole", Tr("테스트 빌드에서만 쓸 수 있습니다"), 0, 30, kSoftInk);
    return;
  }
  constexpr size_t kShown = 16;
  const std::vector<std::string> lines = console->Lines();
  // The comparison comes before the subtraction because sizes are unsigned: 5 lines minus 16 would
  // wrap to a huge index. With 20 lines the view starts at index 4.
  const size_t first = lines.size() > kShown ? lines.size() - kShown : 0;
  float y = 270;
  // Sixteen lines at steps of 36 fill the sheet from 270 down to -270; a larger kShown would run
  // below that.
  for (size_t i = first; i < lines.size(); ++i, y -= 36) {
    // One line each: a long entry (the path search's picture) is shown on one shrunk line.
    std::string text = ReplaceAll(ReplaceAll(lines[i], "\n", "  "), "\t", " ");
    // The level is read from the first two characters of the entry, the letter and its space, so a
    // message that merely begins with a word in E keeps the normal colour.
    const Color colour =
        text.starts_with("E ") || text.starts_with("X ") ? Color::Hex(0xD8344F) : theme::kInk;
    Label* l = AddLabel(sheet, "LogLine", text, 22, colour, {600, 32}, 4);
    l->bold = false;
    l->gameObject()->SetLocalPosition(0, y);
  }
}

}  // namespace sixfold
