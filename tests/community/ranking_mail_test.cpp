// What the ranking and mail screens read from the server: reward tiers, the weekly countdown, the mail's
// title field, attachments and link, and the multi-tab ranking's tab animation.
#include <gtest/gtest.h>

#include "base/language.h"
#include "community/mail/mail_text.h"
#include "community/ranking/popup_multi_ranking.h"
#include "community/ranking/rank_tiers.h"
#include "net/wire/msg_paser.h"
#include "ui/hub/stm.h"
#include "widgets/label.h"
#include "widgets/sprite.h"

namespace sixfold {
namespace {

// Passes literal texts to the functions that read and pick ranking rewards, word the reset
// countdown and take mail fields apart, and compares what comes back. Reward tiers are tried one
// condition at a time first, then as a list read from a reply and searched for a player. The
// countdown checks switch the shared language and must put English back afterwards. The tab
// animation runs on bare objects with labels, stepped by hand instead of by the frame loop.
TEST(RankTiers, EachConditionHoldsByItsOwnTest) {
  struct Case {
    std::string condition;
    int32_t a;
    int64_t r, p, u;
    bool holds;
  };
  // The numbers after the condition are its limit, the rank, the points and the player count. Of
  // 1000 players, 5% is 50, so rank 50 holds, while 4% is 40 and rank 50 fails. With a count of
  // zero the percent tier still holds. "3위 이외" leaves rank 3 out and begins at 4.
  const std::vector<Case> cases = {{"5% 이내", 5, 50, 0, 1000, true},
                                   {"4% 이내", 4, 50, 0, 1000, false},
                                   {"0% 이내", 0, 7, 0, 0, true},
                                   {"1000점 이상", 1000, 99, 1000, 100, true},
                                   {"1000점 이상", 1000, 1, 999, 100, false},
                                   {"3위 이내", 3, 3, 0, 10, true},
                                   {"3위 이외", 3, 3, 0, 10, false},
                                   {"3위 이외", 3, 4, 0, 10, true},
                                   {"unknown", 10, 1, 0, 10, true}};
  for (const Case& c : cases) {
    const reward_obj tier{RewardTypeOf(c.condition), c.a, 0, 1};
    EXPECT_EQ(TierHolds(tier, c.r, c.p, c.u), c.holds) << c.condition << " r=" << c.r;
  }
}

TEST(RankTiers, TheFirstTierThatHoldsWinsAndABrokenTierEndsTheList) {
  // A tier is a condition, a number and its goods. The third one has "x" for its number, so
  // reading stops with two tiers and the result is marked incomplete.
  MSG_paser reply("3|1000점 이상|1000|gold:7|1위 이내|1|gem:500,gold:1|10% 이내|x|gem:1|2026-01-05-00");
  const RankInfo info = ReadRankInfo(reply, false);
  ASSERT_EQ(info.tiers.size(), 2u);
  EXPECT_FALSE(info.complete);
  // A player who meets both the points and the rank takes the points tier, listed first.
  const reward_obj* tier = PickTier(info.tiers, 1, 5000, 10);
  ASSERT_TRUE(tier);
  EXPECT_EQ(tier->item_count, 7);
  // The goods read "gem:500,gold:1", and gold is row 0, so the order in the reply decides, not the
  // lower row number.
  EXPECT_EQ(info.tiers[1].item_row, 1);  // the first known reward: gems
  // With 10 points and rank 2, the player misses both the 1000 points and rank 1.
  EXPECT_EQ(PickTier(info.tiers, 2, 10, 10), nullptr);

  // The walk ends at the first known reward: a broken entry after it spoils nothing.
  MSG_paser tail("1|3위 이내|3|gold:100,junk|");
  const RankInfo read = ReadRankInfo(tail, false);
  ASSERT_TRUE(read.complete);
  EXPECT_EQ(read.tiers.at(0).item_row, 0);
  EXPECT_EQ(read.tiers.at(0).item_count, 100);

  MSG_paser none("0|");
  const RankInfo empty = ReadRankInfo(none, false);
  // Zero tiers is a complete answer, and the empty field after the count is a reset time that is
  // present but blank.
  EXPECT_TRUE(empty.complete && empty.tiers.empty() && empty.hasReset && empty.reset.empty());
}

TEST(RankTiers, TheCountdownLeavesOutEmptyDaysAndHours) {
  using std::chrono::seconds;
  // 86700 seconds are one day, no hours and five minutes, so the hour part is dropped. The
  // trailing space belongs to the text.
  EXPECT_EQ(ResetCountdownText(seconds(86400 + 5 * 60)), "1d 5m ");
  EXPECT_EQ(ResetCountdownText(seconds(45 * 60)), "45m ");
  EXPECT_EQ(ResetCountdownText(seconds(2 * 86400 + 5 * 3600 + 30 * 60)), "2d 5h 30m ");
  // A reset time already passed keeps its minus sign.
  EXPECT_EQ(ResetCountdownText(seconds(-10 * 60)), "-10m ");
  // The units are the player's language's.
  for (const auto& [language, shown] :
       {std::pair{"ko", "2일 5시간 30분 "}, std::pair{"ja", "2日 5時間 30分 "},
        std::pair{"de", "2T 5Std. 30Min. "}}) {
    CurrentLanguage() = language;
    STM::I().SetLang_X(-1);
    EXPECT_EQ(ResetCountdownText(seconds(2 * 86400 + 5 * 3600 + 30 * 60)), shown);
  }
  CurrentLanguage() = "en";
  STM::I().SetLang_X(-1);
  const DateTime now = DateTime::FromParts(2026, 1, 4, 23, 0);
  // The last part of the reset text is the hour: midnight on the 5th is one hour after 23:00 on
  // the 4th.
  EXPECT_EQ(TimeToReset("2026-01-05-00", now), seconds(3600));
  EXPECT_FALSE(TimeToReset("soon", now));
}

TEST(MailText, TitleFieldsAndAttachments) {
  EXPECT_EQ(KindOfTitleField("m:Hello"), MailKind::MSG);
  // The title is the piece between the first and second colon, so what follows "Re" is lost.
  EXPECT_EQ(TitleOfField("m:Re: Hello"), "Re");
  EXPECT_EQ(KindOfTitleField("v:visit"), MailKind::VISIT);
  // Without a kind letter the mail counts as an item mail and the whole field is its title.
  EXPECT_EQ(KindOfTitleField("No letter"), MailKind::ITEM);
  EXPECT_FALSE(HasKindLetter("No letter"));
  EXPECT_EQ(TitleOfField("No letter"), "No letter");
  using Entries = std::vector<std::pair<std::string, std::string>>;
  // Spaces and line breaks around an entry are trimmed, empty entries are skipped, and the first
  // of two equal names wins: gold stays 100, not 50.
  EXPECT_EQ(ParseAttachments(",gold:100, gem:5\r\n,gold:50,,"), (Entries{{"gold", "100"}, {"gem", "5"}}));
  EXPECT_EQ(ParseAttachments(""), Entries{});
  // One goods entry among links is enough.
  EXPECT_TRUE(HoldsGoods("url:news.invalid,105:2"));
  EXPECT_TRUE(HoldsGoods("heart:1"));
  EXPECT_FALSE(HoldsGoods("url:news.invalid,img:news.invalid/a.png"));
  EXPECT_FALSE(HoldsGoods("rank:1,week_gem:500"));
}

TEST(MailText, ALinkOpensOnlyAsAWebPage) {
  EXPECT_EQ(MailLinkAddress("news.sixfold.invalid/week"), "http://news.sixfold.invalid/week");
  EXPECT_EQ(MailLinkAddress("https://news.sixfold.invalid"), "https://news.sixfold.invalid");
  EXPECT_EQ(MailLinkAddress("localhost:8080/page"), "http://localhost:8080/page");
  EXPECT_FALSE(MailLinkAddress("javascript:alert(1)"));
  EXPECT_FALSE(MailLinkAddress("file:/etc/passwd"));
  EXPECT_FALSE(MailLinkAddress("a b"));
  EXPECT_FALSE(MailLinkAddress(""));
}

TEST(MultiRanking, TheTabAnimationEndsJustShortOfTheSelectedLook) {
  GameObject o("popup");
  auto* popup = o.AddComponent<ScriptPopupMultiRanking>();
  GameObject w("w"), b("b");
  popup->m_weeklyTab.label = w.AddComponent<Label>();
  popup->m_bestTab.label = b.AddComponent<Label>();
  popup->m_tab_type = ScriptPopupMultiRanking::TAB_TYPE::BEST;
  popup->StartTapAnimation();
  // The limit of 1000 steps ends the loop if the animation never finishes. Fewer than 30 steps of
  // 1/60 second means it is over within half a second.
  int frames = 0;
  while (popup->m_isTapAnimation && frames < 1000) popup->TabAnimationStep(1.f / 60), ++frames;
  EXPECT_LT(frames, 30);
  EXPECT_EQ(popup->m_bestTab.label->fontSize, 53);
  EXPECT_EQ(popup->m_weeklyTab.label->fontSize, 40);
  EXPECT_NEAR(popup->m_bestTab.label->color.g, 0.8117647f, 0.01f);
  // NONE belongs to no board, so asking for its board throws.
  EXPECT_THROW(ScriptPopupMultiRanking::BoardOf(ScriptPopupMultiRanking::TAB_TYPE::NONE), std::out_of_range);
}

}  // namespace
}  // namespace sixfold
