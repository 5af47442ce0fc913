// Translated labels drawn in four scripts. With $SIXFOLD_SHOTS set, each language's screen is saved there.
#include <gtest/gtest.h>

#include <cstdlib>

#include "base/language.h"
#include "engine/engine.h"
#include "engine/host.h"
#include "engine/text.h"
#include "engine/time.h"
#include "ui/components/localization_label_extension.h"
#include "ui/hub/stm.h"
#include "widgets/label.h"
#include "widgets/layout.h"
#include "widgets/theme.h"
#include "widgets/ui_root.h"

namespace sixfold {
namespace {

// Needs an open host, because the glyph and overflow checks are read after the labels have been
// drawn. Each language gets a fresh root, destroyed before the next one, so no label carries its
// text over.
TEST(LabelLanguages, TranslatedLabelsFitAndHaveEveryGlyph) {
  std::string error;
  HostConfig config;
  config.headless = true;
  config.width = 360, config.height = 640;
  auto host = Host::Open(config, &error);
  ASSERT_TRUE(host) << error;
  InitFonts();
  // The Korean texts are also the keys by which the translations are found.
  const char* texts[] = {"일시 정지", "게임을 종료 하시겠습니까?", "서버 혼잡, 20초 뒤에 재시도 바람",
                         "연결된 계정을 불러올까요?\n주의:현재 진행중인 게임은 소실됩니다.", "확인"};
  for (const char* language : {"en", "ko", "ar", "th"}) {
    CurrentLanguage() = language;
    STM::I().SetLang_X(-1);
    GameObject* root = MakeUiRoot("Sample");
    AddSprite(root, "Card", "ui", "card", {640, 1000}, 0, theme::kCard);
    std::vector<Label*> labels;
    // The fourth text has a line break of its own, so it gets 150 units and three lines where the
    // others have 90 and two. Rows stand 170 apart, from 380 down to -300, which keeps even the
    // tall one clear of its neighbours.
    for (int i = 0; i < 5; ++i) {
      Label* label =
          AddLabel(root, "Text" + std::to_string(i), texts[i], i == 0 ? theme::kTitleSize : theme::kBodySize,
                   theme::kInk, {560, i == 3 ? 150.f : 90.f}, 1, i == 3 ? 3 : 2);
      label->gameObject()->SetLocalPosition(0, 380 - 170 * float(i));
      label->gameObject()->AddComponent<LocalizationLabelExtension>();
      labels.push_back(label);
    }
    Engine::Get().Frame();
    host->Draw([](Renderer& r) { DrawWidgets(r); });
    for (size_t i = 0; i < labels.size(); ++i) {
      const Label* label = labels[i];
      // In Korean the shown text is the key itself, so a difference can be asked for only in the
      // other languages.
      if (std::string_view(language) != "ko") EXPECT_NE(label->text(), texts[i]) << language;
      EXPECT_FALSE(label->missingGlyphs()) << language << ": " << label->text();
      EXPECT_FALSE(label->overflows()) << language << ": " << label->text();
    }
    if (const char* folder = std::getenv("SIXFOLD_SHOTS"))
      host->SavePng(std::string(folder) + "/labels_" + language + ".png");
    root->Destroy();
    Engine::Get().Frame();
  }
}

}  // namespace
}  // namespace sixfold
