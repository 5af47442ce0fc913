#include "device/phone_sheet.h"

#include <algorithm>

#include "base/fresh_state.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/task.h"
#include "engine/time.h"
#include "widgets/button.h"
#include "widgets/label.h"
#include "widgets/layout.h"
#include "widgets/sprite.h"
#include "widgets/texture_widget.h"
#include "widgets/tween.h"
#include "widgets/ui_root.h"

namespace sixfold {

namespace {
// What this part keeps for the program's life, put back for a fresh start.
[[maybe_unused]] const bool kFreshValues = [] {
  KeepInitialValues(PhoneSheet::translate, PhoneSheet::chime);
  return true;
}();
}  // namespace

namespace {

// The answers waiting for their frame; the pump that runs them lives for the process.
struct Later {
  std::function<void()> work;
  // The frame in which the work was queued; it runs in a later one.
  int64_t afterFrame;
  // The earliest real time at which the work may run.
  double at;
};
std::vector<Later>& Waiting() {
  static std::vector<Later> waiting;
  return waiting;
}

struct AnswerPump : Component {
  SIXFOLD_CONTROLLER(PhoneAnswers)
  static inline Weak<AnswerPump> current;
  void Update() override {
    // Due work is moved out of the list before any of it runs, because an answer may call
    // AnswerLater, and a push into the list during the loop would invalidate the iterator.
    std::vector<Later> due;
    auto& waiting = Waiting();
    for (auto it = waiting.begin(); it != waiting.end();) {
      // Both conditions must hold. Work queued in frame 10 at 3.0 s with a delay of 0.5 runs in
      // the first update from frame 11 on whose time is at least 3.5.
      if (Time::frameCount > it->afterFrame && Time::realtime >= it->at) {
        due.push_back(std::move(*it));
        it = waiting.erase(it);
      } else {
        ++it;
      }
    }
    for (const Later& l : due) Engine::Guard("phone answer", l.work);
  }
};

class SheetView : public Component {
 public:
  SIXFOLD_CONTROLLER(PhoneSheetView)
  static inline std::vector<SheetView*> open;
  std::string sheetName;
  // Run when the sheet is closed without a choice; may be empty.
  std::function<void()> dismissed;
  // The view's own copy, as the buttons look up their handler here by index after Show has
  // returned.
  std::vector<PhoneSheet::Choice> choices;

  void Awake() override {
    open.push_back(this);
    Input::OwnBack(this);
  }
  void OnDestroy() override {
    // Answer has already removed an answered sheet; this removes one destroyed in another way, so
    // that no dead pointer stays in the list.
    std::erase(open, this);
    Input::LetGoOfBack(this);
  }
  // The back key dismisses the topmost sheet, as a phone's would, and goes no further.
  void Update() override {
    // The last entry is the newest sheet, so with several open one press of the key closes just
    // that one.
    if (!Input::BackReleasedFor(this) || open.empty() || open.back() != this) return;
    Input::ConsumeBack();
    Answer(dismissed);
  }
  // Answers once: the first choice or dismissal wins, then the sheet goes.
  void Answer(std::function<void()> answer) {
    // Stops a second tap that arrives while the object is still waiting to go.
    if (m_answered) return;
    m_answered = true;
    // Taken off the list before the handler runs, so IsShowing is already false there and the
    // handler can open another sheet. The handler came in by value and does not depend on the view
    // any more.
    std::erase(open, this);
    gameObject()->Destroy();
    if (answer) Engine::Guard("phone sheet", answer);
  }

 private:
  bool m_answered = false;
};

}  // namespace

Sprite* AddPanel(GameObject* parent, const std::string& name, const std::string& sprite, Vec2 size, int depth,
                 Color color) {
  Sprite* panel = AddSprite(parent, name, "ui", sprite, size, depth, color);
  panel->type = Sprite::Type::Sliced;
  // All four borders get the same width.
  for (float& b : panel->border) b = theme::kCorner;
  return panel;
}

void AnswerLater(std::function<void()> work, double realSeconds) {
  // The pump is made on first use, and again if the earlier one has been destroyed. Nothing locks
  // the list, so call this from the main thread.
  if (!AnswerPump::current.Get()) {
    GameObject* holder = Engine::Get().CreateRoot("PhoneAnswers");
    holder->KeepAcrossScenes();
    AnswerPump::current = Weak<AnswerPump>(holder->AddComponent<AnswerPump>());
  }
  Waiting().push_back({std::move(work), Time::frameCount, Time::realtime + realSeconds});
}

GameObject* PhoneSheet::Show(Content content) {
  using namespace ui;
  GameObject* root = MakeUiRoot(content.name, 1050);
  root->KeepAcrossScenes();
  auto* view = root->AddComponent<SheetView>();
  view->sheetName = content.name;
  view->dismissed = content.dismissed;
  view->choices = content.choices;

  Sprite* shade = AddSprite(root, "Shade", "ui", "white", {1600, 2600}, 0, theme::kShade);
  Button* outside = shade->gameObject()->AddComponent<Button>();
  AddTouchArea(shade->gameObject(), shade->size);
  // The shade lies behind the whole card, and a tap on it counts as a dismissal.
  outside->onClick.push_back(
      Delegate::Bound("DismissSheet", view, [view] { view->Answer(view->dismissed); }));

  std::vector<Node> rows;
  std::vector<Node> head;
  if (!content.icon.empty()) head.push_back(Picture("icons", content.icon, {48, 48}, theme::kPieces[8]));
  head.push_back(
      Text(Tr(content.title), theme::kTitleSize, theme::kInk, {content.icon.empty() ? 600.f : 540.f, 60}));
  rows.push_back(Row(head, 16));
  // A picture needs both its maker and a positive width; otherwise the row is left out.
  if (content.picture && content.pictureSize.x > 0) {
    const Vec2 shown = content.pictureSize;
    auto picture = content.picture;
    rows.push_back(Node{"Picture", [shown] { return shown; },
                        [shown, picture](BuildContext& ctx) {
                          GameObject* o = ctx.parent->AddChild("Picture");
                          auto* w = o->AddComponent<TextureWidget>();
                          w->texture = picture();
                          w->size = shown;
                          w->depth = ctx.depth++;
                          return o;
                        }});
  }
  for (const std::string& line : content.lines) rows.push_back(Body(Tr(line), theme::kInk, 600));
  if (!content.letter.empty()) {
    const std::string letter = content.letter;
    // Measures with a loose label set up like the one built below: same width and font size, no
    // line limit, no markup. If the two differ, the reserved height no longer fits the text.
    const auto measured = [letter] {
      Label l(letter);
      l.fontSize = theme::kSmallSize;
      l.maxLines = 0;
      l.align = TextStyle::Align::Left;
      l.markup = false;
      l.size = {600, 4000};
      return Vec2(600, l.ContentSize().y);
    };
    rows.push_back(Node{"Letter", measured, [letter, measured](BuildContext& ctx) {
                          Label* l = AddLabel(ctx.parent, "Letter", letter, theme::kSmallSize, theme::kInk,
                                              measured(), ctx.depth++, 0);
                          l->align = TextStyle::Align::Left;
                          // The letter is shown as written, so markup signs in it must stay plain
                          // characters.
                          l->markup = false;
                          return l->gameObject();
                        }});
  }
  for (const std::string& line : content.footer) rows.push_back(Body(Tr(line), theme::kInk, 600));
  std::vector<Node> buttons;
  // Two buttons of 290 with the gap of 20 fill the 600 units of the text rows; a single one gets
  // 420.
  const float width = content.choices.size() > 1 ? 290.f : 420.f;
  for (size_t i = 0; i < content.choices.size(); ++i) {
    const PhoneSheet::Choice& c = content.choices[i];
    // Captures the index and not the choice, since content ends with this call while the view
    // keeps its copy.
    buttons.push_back(Btn(c.style, Tr(c.text),
                          Delegate::Bound(c.name, view, [view, i] { view->Answer(view->choices[i].chosen); }),
                          {width, theme::kButtonHeight}, c.icon));
  }
  if (!buttons.empty()) rows.push_back(Row(buttons, 20));
  rows.push_back(Text(Tr("이 휴대폰 화면은 시뮬레이션입니다. 아무것도 기기 밖으로 나가지 않습니다."),
                      theme::kSmallSize, theme::kInkSoft, {620, 64}, 2));
  Node column = Column(rows, 22);
  // The height is needed before anything is built, as both the panel and the resting place depend
  // on it.
  const Vec2 size = column.Size();
  GameObject* card = root->AddChild("Card");
  Sprite* back = AddPanel(card, "Back", "card", {680, size.y + 80}, 1, theme::kCard);
  AddTouchArea(back->gameObject(), back->size);  // a tap on the card is not a tap beside it
  column.Build(card, 2);
  // Keeps the card's lower edge 24 units above -640 whatever its height. A column of 400 makes a
  // panel of 480, so y is -640 + 240 + 24 = -376 and the edge lies at -616.
  const float y = -640 + (size.y + 80) / 2 + 24;
  auto* rise = card->AddComponent<TweenPosition>();
  rise->from = {0, y - 160, 0};
  rise->to = {0, y, 0};
  rise->duration = 0.22f;
  rise->ease = Ease::BackOut;
  // Puts the card at its start, 160 units lower, before the first frame is drawn.
  rise->Sample(0);
  rise->PlayForward();
  if (chime) chime();
  // The sheet destroys this object itself once it is answered, so a caller should not hold on to
  // the bare pointer.
  return root;
}

bool PhoneSheet::IsShowing(std::string_view name) {
  return std::any_of(SheetView::open.begin(), SheetView::open.end(),
                     [&](SheetView* v) { return v->sheetName == name; });
}

bool PhoneSheet::Choose(std::string_view sheet, std::string_view choice) {
  // Goes from newest to oldest. If the newest sheet of that name lacks the choice, older ones of
  // the same name are tried.
  for (auto it = SheetView::open.rbegin(); it != SheetView::open.rend(); ++it) {
    if ((*it)->sheetName != sheet) continue;
    // The return right after Answer is needed: Answer erases the sheet from the open list, which
    // makes the iterator unusable.
    for (const auto& c : (*it)->choices)
      if (c.name == choice) {
        (*it)->Answer(c.chosen);
        return true;
      }
  }
  return false;
}

namespace {
// What this part keeps for the program's life, put back for a fresh start.
[[maybe_unused]] const bool kFreshKept = [] {
  // The list is still empty at this point, so a fresh start drops the answers that were waiting.
  KeepInitialValues(Waiting());
  return true;
}();
}  // namespace

}  // namespace sixfold
