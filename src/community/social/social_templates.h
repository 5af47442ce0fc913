// Registers the templates of the community popups: friends, chat, coupons, attendance, e-mail.
#pragma once

namespace sixfold {

void RegisterSocialTemplates();

}  // namespace sixfold
