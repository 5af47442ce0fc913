// The rewards of a day or a week on a clock the player moves back and forth: each day or week is paid once,
// and only when it comes after the last one paid.
#include <gtest/gtest.h>

#include "base/text.h"
#include "server/server_fixture.h"

namespace sixfold::testing {
namespace {

using Strings = std::vector<std::string>;
constexpr int64_t kHour = 3600;

class DailyRulesTest : public ServerFixture {
 protected:
  void SetUp() override {
    ServerFixture::SetUp();
    StartServer();
  }

  static Strings Reply(TestClient& client, std::string_view command, const Fields& payload) {
    return client.ReplyFields(client.Call(command, payload), command).value_or(Strings{"<no reply>"});
  }
  // A new start of the game: a new link and a login.
  std::unique_ptr<TestClient> LogIn(const std::string& id) {
    auto client = Connect();
    EXPECT_TRUE(client->ReplyFields(client->Call(LoginText(id, "pw", "ver_and:1")), "login"));
    return client;
  }
};

struct Step {
  int64_t hours;         // how far the clock moves before the step
  const char* expected;  // what the step reads
};

// "login_reward/gold/hint" after each login. The calendar's slots are those of the shipped content: 100
// gold, 1 hint, 200 gold, ...
TEST_F(DailyRulesTest, TheCheckInPaysEachDayOnceAndNothingForADayBeforeTheLastPaid) {
  const std::vector<std::vector<Step>> runs = {
      // Closed, set back a day and on again: the day before and the day already paid pay nothing.
      {{-24, "0/100/"}, {24, "0/100/"}},
      {{24, "1/100/1"}, {-24, "1/100/1"}, {24, "1/100/1"}, {24, "2/300/1"}},
      // The clock stands at 22:13 UTC: two hours on is the next day, and three hours back the day before it.
      {{-72, "0/100/"}, {48, "0/100/"}, {24, "0/100/"}, {2, "1/100/1"}, {-3, "1/100/1"}, {3, "1/100/1"}},
      // A day far ahead is paid; coming back to the real day then pays nothing until that day has passed.
      {{24 * 30, "1/100/1"}, {-24 * 30, "1/100/1"}, {24 * 29, "1/100/1"}, {24 * 2, "2/300/1"}},
  };
  int account = 0;
  for (const auto& run : runs) {
    const std::string id = "p" + std::to_string(++account);
    auto first = JoinAndLogin(id);
    std::string trace = "0/100/";
    for (const Step& step : run) {
      m_now += step.hours * kHour;
      auto client = LogIn(id);
      trace += " " + std::to_string(step.hours) + ":";
      trace += Join(Reply(*client, "ge", Fields().Text("login_reward").Text("gold").Text("hint")), "/");
    }
    std::string wanted = "0/100/";
    for (const Step& step : run) wanted += " " + std::to_string(step.hours) + ":" + step.expected;
    EXPECT_EQ(trace, wanted) << "run " << account;
  }
}

// The roulette's daily free spin, a daily value: "F" where the value read as unused (a free spin), "." where
// it did not. The player spins at every step, paying by video where the spin is not free, so the value is
// written on a clock set back too.
TEST_F(DailyRulesTest, ADailyValueStartsAfreshOnlyOnADayLaterThanTheLastItWasWrittenOn) {
  struct Run {
    std::vector<int64_t> hours;
    const char* expected;
  };
  const Run runs[] = {
      {{24, -24, 24, 24}, "FF..F"},  // spun on a day and the next; restarts on the first day's clock
      {{-24, 24, 24}, "F..F"},
      {{-48, 24, 24, 24}, "F...F"},  // the spins on the days set back do not bring the day already spun back
      {{24 * 7, -24 * 7, 24 * 8}, "FF.F"},
  };
  int account = 0;
  for (const Run& run : runs) {
    const std::string id = "r" + std::to_string(++account);
    auto client = JoinAndLogin(id);
    std::string trace;
    for (size_t i = 0; i <= run.hours.size(); ++i) {
      if (i > 0) {
        m_now += run.hours[i - 1] * kHour;
        client = LogIn(id);
      }
      const Strings read = Reply(*client, "ge", Fields().Text("daily_roulette"));
      ASSERT_EQ(read.size(), 1u);
      trace += read[0] == "0" ? "F" : ".";
      const int64_t spins = ParseInt64(read[0]).value_or(0) + 1;
      ASSERT_EQ(Reply(*client, "se", Fields().Text("daily_roulette").Int(spins)), Strings{"ok"});
    }
    EXPECT_EQ(trace, run.expected) << "run " << account;
  }
}

// The free boxes come back one per half hour of the clock: a clock set back and on again brings none back.
TEST_F(DailyRulesTest, AFreeBoxSpentComesBackOnItsTimeWhateverTheClockDidMeanwhile) {
  auto ann = JoinAndLogin("ann");
  ASSERT_EQ(Reply(*ann, "ad", Fields().Text("heart2").Int(-1)), (Strings{"heart2", "2"}));
  std::string trace;
  for (const int64_t seconds : {-24 * kHour, 24 * kHour, int64_t(1799), int64_t(1)}) {
    m_now += seconds;
    trace += " " + Reply(*ann, "ge", Fields().Text("heart2"))[0].substr(0, 1);
  }
  EXPECT_EQ(trace, " 2 2 2 3");
}

// The weekly boards start again once a week: the reward mails of a week go out once, whatever the clock does.
TEST_F(DailyRulesTest, TheWeeklyRewardMailGoesOutOncePerWeekWhateverTheClockDoes) {
  constexpr int64_t kWeekHours = 7 * 24;
  auto ann = JoinAndLogin("ann");
  Reply(*ann, "se", Fields().Text("nick").Text("Annie"));
  const auto mails = [&] { return Reply(*ann, "m_l", Fields().Int(0).Int(0))[0]; };
  ASSERT_EQ(mails(), "2");  // the welcome mails
  const std::vector<Step> steps = {{kWeekHours, "3"},
                                   {-kWeekHours, "3"},
                                   {kWeekHours, "3"},
                                   {-3 * kWeekHours, "3"},
                                   {4 * kWeekHours, "4"}};
  std::string trace, wanted;
  for (const Step& step : steps) {
    // Points scored on every clock, so that each week that starts has a board with the player on it.
    Reply(*ann, "ad", Fields().Text("score_week").Int(5000));
    m_now += step.hours * kHour;
    trace += " " + mails();
    wanted += std::string(" ") + step.expected;
  }
  EXPECT_EQ(trace, wanted);
}

}  // namespace
}  // namespace sixfold::testing
