/*
 * Connects the game's platform hooks to the phone services and registers the push token with the
 * server. InstallPhoneServices only stores functions, most of which look up their singletons when
 * called, so it can run before those are ready. ProcessSendPushIdToServer is a task that spans
 * many frames and ends only when the server has accepted the value.
 */
#include "app/phone_wiring.h"

#include <memory>
#include <set>

#include "device/notifications.h"
#include "device/phone_services.h"
#include "net/client/net_event.h"
#include "net/client/net_st.h"
#include "net/store/language_codes.h"
#include "platform/application_object.h"
#include "platform/device.h"
#include "platform/g.h"
#include "ui/hub/stm.h"
#include "ui/options/stored_options.h"
#include "ui/sound/sound_manager.h"

namespace sixfold {

void InstallPhoneServices(bool headless) {
  PhoneSheet::translate = [](std::string_view text) { return STM::I().Trans(text); };
  PhoneSheet::chime = [] { SoundManager::PlayEffectSound(SoundList::Sound_Effect_Button); };
  // A headless run has no desktop to hand things over to.
  PhoneServices::desktopHandOff = !headless;
  Device::services().share = [](const std::string& text) { PhoneServices::Share(text); };
  Device::services().shareImage = [](const std::string& text, std::shared_ptr<WebPicture> image) {
    // The function holds its own reference to the picture, so the picture stays alive until the
    // texture is asked for, even after the caller has let go.
    PhoneServices::SharePicture(text, [image] { return image->Texture(); },
                                {float(image->width), float(image->height)});
  };
  Device::services().openUrl = [](const std::string& url) { PhoneServices::OpenLink(url); };
  Device::services().otherApp = [](const std::string& id, bool launch) {
    return PhoneServices::OtherApp(id, launch);
  };
  STM::toastSink = [](const std::string& text) { PhoneServices::Toast(text); };
  G::hooks().nativeDialog = [](const std::string& title, const std::string& message) {
    PhoneServices::Alert(title, message, {}, {});
  };
  PushHooks& push = ApplicationObject::pushHooks;
  push.notificationsOn = [] { return STD::I().OPTION_NOTI(); };
  push.languageCodes = [] {
    std::vector<std::string> codes;
    for (const auto& [name, code] : LanguageCodes::LANG_TABLE()) codes.emplace_back(code);
    return codes;
  };
  // Read at each call, so a language changed later is the one reported.
  push.language = [] { return Net_ST::I().m_LANG; };
  push.sendPushId = [](std::string token) { return ProcessSendPushIdToServer(std::move(token)); };
}

void StartPhoneServices() { LocalNotificationsStandIn::StartWatching(); }

// The token is taken by value because the task outlives the call that started it; a reference
// could dangle after the first wait.
Task ProcessSendPushIdToServer(std::string token) {
  for (;;) {
    while (!Net_ST::I().IsConnect() || Net_ST::I().m_Q_LoginMsg.empty()) co_await WaitFrame{};
    // Each attempt gets its own sender and result, so an earlier error cannot be mistaken for this
    // answer. Both stay owned here while the task waits, since the calls receive the sender as a
    // bare pointer.
    auto sender = std::make_shared<ScriptNet>();
    Net_ST::I().Call_PrivateValSet(sender.get(), "push_id", token);
    auto result = std::make_shared<Net_ST::QueueObj>();
    co_await Net_ST::I().Receive_Task(sender.get(), result);
    // Being done is not enough: an answer with an error also leads to another try after 5 seconds,
    // which first waits again for a connection and a login message.
    if (result->IsDone() && result->IsError == Net_ST::QueueObj::ERR_TYPE::NONE) co_return;
    co_await WaitRealSeconds{5};
  }
}

}  // namespace sixfold
