// The confirmation before a chapter is bought for stars: it answers its opener once, buy or cancel.
#pragma once

#include <functional>
#include <string>

#include "ui/hub/popup_base.h"

namespace sixfold {

class Label;

class ChapterBuyPopup : public PopupController {
 public:
  SIXFOLD_CONTROLLER(ChapterBuyPopup)
  static constexpr const char* kTemplate = "Prefabs/Selection/ChapterBuyPopup";

  static ChapterBuyPopup* OpenChapterBuyPopup(GameObject* parent, const std::string& chapterName,
                                              int32_t stars, std::function<void(bool)> callback);
  void OnBuyClicked();
  void OnCloseButtonClicked();

  Label* m_titleName = nullptr;
  Label* m_starCount = nullptr;

 protected:
  void OnBack() override { OnCloseButtonClicked(); }

 private:
  void Build();
  std::function<void(bool)> m_callback;
  friend void RegisterChapterBuyPopupTemplate();
};

void RegisterChapterBuyPopupTemplate();

}  // namespace sixfold
