/*
 * Moves a tab between its active and inactive look, at once through SetActive or over several
 * frames through ChangeActive and ChapterTabAnimation. Both read their goals from the same Target
 * functions, and the animation finishes by calling SetActive, so the two routes end in the same
 * look. A new change stops the one in progress first.
 */
#include "screens/selection/chapter_tab.h"

#include "base/text.h"
#include "core/model/global_define.h"
#include "engine/time.h"
#include "widgets/label.h"
#include "widgets/scroll.h"
#include "widgets/sprite.h"

namespace sixfold {
namespace {

Color ToColor(const GlobalDefine::Colour& c) { return Color{c.r, c.g, c.b, c.a}; }
Color TargetColor(bool active) {
  return ToColor(active ? GlobalDefine::ChapterTab_EnableColor : GlobalDefine::ChapterTab_DisableColor);
}
float TargetSize(bool active) {
  return float(active ? GlobalDefine::ChapterTab_EnableTextSize : GlobalDefine::ChapterTab_DisableTextSize);
}
Vec3 TargetPosition(bool active) { return active ? Vec3{0, 10, 0} : Vec3{0, 0, 0}; }
// Alpha is passed in apart from the blend, so the animation leaves the current transparency alone.
Color Mix(Color a, Color b, float t, float alpha) {
  return Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, alpha};
}

}  // namespace

std::string ChapterTab::ShownText(bool active) const {
  if (!ChangeText || active) return m_orignalStr;
  // The first two characters, not bytes: tab names are in every script.
  return Utf8Prefix(m_orignalStr, 2);
}

void ChapterTab::Relayout() const {
  if (GameObject* parent = gameObject()->parent())
    if (auto* grid = parent->GetComponent<Grid>()) grid->Reposition();
}

void ChapterTab::SetText(const std::string& text) {
  m_orignalStr = text;
  if (m_Text) m_Text->SetText(ShownText(m_isActive));
}

void ChapterTab::SetActive(bool active, bool refresh) {
  m_aniTask.Stop();
  m_isActive = active;
  if (!m_Text) return;
  if (ChangeText) m_Text->SetText(ShownText(active));
  m_Text->fontSize = TargetSize(active);
  m_Text->color = TargetColor(active);
  m_Text->gameObject()->SetLocalPosition(TargetPosition(active));
  // Measured after the text and font size are set; earlier it would give the width of the old
  // look.
  if (m_TabWidget) m_TabWidget->size.x = m_Text->ContentSize().x;
  if (m_Line) {
    m_Line->color = m_Text->color;
    m_Line->gameObject()->SetActive(active);
  }
  if (refresh) Relayout();
}

Task ChapterTabAnimation(ChapterTab* tab, bool refresh) {
  const bool active = tab->m_isActive;
  Label* text = tab->m_Text;
  if (tab->ChangeText) text->SetText(tab->ShownText(active));
  text->gameObject()->SetLocalPosition(TargetPosition(active));
  if (tab->m_Line) tab->m_Line->gameObject()->SetActive(active);
  // Starts from what is on screen now, so a change that interrupts another goes on from there
  // without a jump.
  const Color from = text->color, to = TargetColor(active);
  const float fromSize = text->fontSize, toSize = TargetSize(active);
  // With 0.25 seconds and frames of 0.1, t runs 0, 0.4, 0.8, and SetActive then sets the exact end
  // values. A time of zero skips the loop, and with it the division.
  for (float e = 0; e < tab->TabChangeTime; e += Time::deltaTime) {
    const float t = e / tab->TabChangeTime;
    text->color = Mix(from, to, t, text->color.a);
    if (tab->m_Line) tab->m_Line->color = Mix(from, to, t, tab->m_Line->color.a);
    // Cut to whole sizes: halfway from 25 to 30 gives 27.
    text->fontSize = float(int(fromSize + (toSize - fromSize) * t));
    if (tab->m_TabWidget) {
      float& width = tab->m_TabWidget->size.x;
      // Closes the share t of the gap that is left, measured again each frame because the text's
      // own width is changing too.
      width += (text->ContentSize().x - width) * t;
    }
    if (refresh) tab->Relayout();
    co_await WaitFrame{};
  }
  tab->SetActive(active, refresh);
}

void ChapterTab::ChangeActive(bool active, bool refresh) {
  m_aniTask.Stop();
  m_isActive = active;
  // A hidden tab records the flag only; its look waits for a later call.
  if (!m_Text || !gameObject()->ActiveInHierarchy()) return;
  m_aniTask = StartTask(ChapterTabAnimation(this, refresh));
}

}  // namespace sixfold
