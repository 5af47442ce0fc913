// The one place where a server result code that its receiver does not handle becomes a message for the
// player.
#include <map>

#include "base/text.h"
#include "net/wire/msg_paser.h"
#include "ui/hub/stm.h"

namespace sixfold {
namespace {

struct ErrorText {
  const char* text;
  bool backToStart;  // the connection cannot be used any more: any way out of the popup reloads the start
};

const std::map<int, ErrorText>& ErrorTexts() {
  static const std::map<int, ErrorText> texts = {
      {1000, {"청크값이 틀렸음", true}},
      {1001, {"없는 형식을 요청", false}},
      {1002, {"빈 메세지를 보냈음", false}},
      {1003, {"서버 혼잡, 20초 뒤에 재시도 바람", false}},
      {1004, {"다른 기기에서 해당 계정으로 접속을 하였습니다.\n게임을 종료 합니다.", true}},
      {1010, {"실패", false}},
      {1011, {"로그인 먼저 해야함", false}},
      {1012, {"잘못된 값을 요청하였음", false}},
      {1013, {"아이디를 찾을 수 없습니다.", false}},
      {1014, {"로그아웃을 먼저 해야함", true}},
      {1015, {"이미 등록된 값 [유니크 Value]", false}},
      {1016, {"Push 값 미등록", false}},
      {1017, {"OS 타입(1:and,2:ios) 값 미등록", false}},
      {1018, {"패스워드 틀렸음", false}},
      {1019, {"작업 권한이 없음", false}},
      {1020, {"Social 엑세스토큰 이 유효하지않음", false}},
  };
  return texts;
}

// "yyyy-MM-dd-HH-mm" shown as "[yyyy년 MM월 dd일 HH시]", or none when the field has another form.
std::optional<std::string> BanEnd(const std::string& field) {
  const std::vector<std::string> parts = Split(field, '-');
  if (parts.size() != 5) return std::nullopt;
  static constexpr size_t kWidth[5] = {4, 2, 2, 2, 2};
  for (size_t i = 0; i < 5; ++i)
    if (parts[i].size() != kWidth[i] || !ParseInt(parts[i]) ||
        parts[i].find_first_not_of("0123456789") != std::string::npos)
      return std::nullopt;
  return "[" + parts[0] + "년 " + parts[1] + "월 " + parts[2] + "일 " + parts[3] + "시]";
}

}  // namespace

void STM::Default_Event(Component* sender, GameObject* parent, int messageType, MSG_paser& message) {
  if (!sender || !parent || sender->gameObject()->Destroying() || parent->Destroying()) return;
  const std::string title = "오류";
  std::string text;
  bool backToStart = false;
  if (const auto it = ErrorTexts().find(messageType); it != ErrorTexts().end()) {
    text = it->second.text;
    backToStart = it->second.backToStart;
  } else if (messageType == 1005) {
    const auto end = BanEnd(message.NextToken());
    if (!end) return;
    text = "시스템에 의해 " + *end + " 까지\n 게임 접속을 제한 합니다.\n사유 : " + message.NextToken();
  } else if (messageType == 1100) {
    text = "서버 점검중\n" + message.NextToken();
  } else {
    return;
  }
  if (backToStart)
    PopupOk(sender, parent, title, text, [] { STM::I().MoveCi(); });
  else
    PopupOk(sender, parent, title, text, "", "");
}

}  // namespace sixfold
