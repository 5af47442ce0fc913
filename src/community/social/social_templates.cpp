/*
 * Runs the registration of each community popup in one call; the game-services popup's
 * RegisterSocialTemplate is not among them and needs its own call.
 */
#include "community/social/social_templates.h"

#include "community/attendance/popup_attendance.h"
#include "community/chat/popup_chat.h"
#include "community/coupon/popup_coupon.h"
#include "community/email/popup_email.h"
#include "community/friends/popup_friend.h"

namespace sixfold {

void RegisterSocialTemplates() {
  RegisterFriendTemplate();
  RegisterChatTemplate();
  RegisterCouponTemplate();
  RegisterAttendanceTemplate();
  RegisterEmailTemplate();
}

}  // namespace sixfold
