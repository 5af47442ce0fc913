/*
 * Registers the social services by type and routes sign-in, profile and pause calls to them.
 * _serviceMap owns the services, while _authMap and the public members borrow pointers to the same
 * objects. Sign-ins pass through one flag: ProcessAuth waits for it, sets it and starts RunSignIn,
 * which clears it when the service is done. Callers watch a shared done flag once a frame instead
 * of awaiting the service directly.
 */
#include "platform/platform_manager.h"

#include "base/log.h"
#include "platform/facebook_service.h"
#include "platform/game_service.h"

namespace sixfold {

std::string ServiceTypeName(ServiceType type) {
  switch (type) {
    case ServiceType::None: return "None";
    case ServiceType::Facebook: return "Facebook";
    case ServiceType::Google: return "Google";
    case ServiceType::GameCenter: return "GameCenter";
  }
  // Reached by a number outside the enum, such as 7 cast to ServiceType.
  return "None";
}

// Init runs before the service is asked for its type and entered in the maps. Each type may be
// added once, because a second service of the same type would destroy the first and leave the
// pointers to it dangling.
template <typename T>
T* PlatformManager::AddPlatformService() {
  auto service = std::make_unique<T>(this);
  T* raw = service.get();
  raw->Init();
  const ServiceType type = raw->GetServiceType();
  _serviceMap[type] = std::move(service);
  if constexpr (std::is_base_of_v<IAuthBase, T>) _authMap[type] = raw;
  return raw;
}

PlatformManager::PlatformManager() {
  Facebook = AddPlatformService<FacebookService>();
  // The class name needs its namespace here, since the member GameService hides it.
  GameService = AddPlatformService<sixfold::GameService>();
  Game = GameService;
  GameType = ServiceType::Google;
  StoreType = "google";
  Game->Load();
}

PlatformManager::~PlatformManager() = default;

// Null means no service with a sign-in is registered for the type; callers turn that into their
// own negative answer.
IAuthBase* PlatformManager::Auth(ServiceType type) {
  const auto it = _authMap.find(type);
  return it == _authMap.end() ? nullptr : it->second;
}

bool PlatformManager::IsAuth(ServiceType type) {
  IAuthBase* auth = Auth(type);
  return auth && auth->IsAuth();
}

std::string PlatformManager::GetId(ServiceType type) {
  IAuthBase* auth = Auth(type);
  return auth ? auth->GetId() : "";
}

std::string PlatformManager::GetServerToken(ServiceType type) {
  IAuthBase* auth = Auth(type);
  return auth ? auth->GetServerToken() : "";
}

void PlatformManager::LogoutAuth(ServiceType type) {
  if (IAuthBase* auth = Auth(type)) auth->LogoutAuth();
}

Task PlatformManager::ProcessAuth(ServiceType type, std::shared_ptr<AuthResult> result) {
  if (!result) result = std::make_shared<AuthResult>();
  while (_isLoginProcessing) co_await WaitFrame{};
  // Nothing suspends between the end of the wait and this line, so of several tasks waiting for
  // the flag one gets through and the others keep waiting.
  _isLoginProcessing = true;
  auto done = std::make_shared<bool>(false);
  StartTask(RunSignIn(type, result, done));
  while (!*done) co_await WaitFrame{};
}

Task PlatformManager::RunSignIn(ServiceType type, std::shared_ptr<AuthResult> result,
                                std::shared_ptr<bool> done) {
  if (IAuthBase* auth = Auth(type))
    co_await auth->ProcessAuth(result);
  else
    result->IsSuccess = false;
  // A missing service has to reach this line as well, or later sign-ins would wait forever.
  _isLoginProcessing = false;
  *done = true;
}

Task PlatformManager::ProcessGetSocialInfo(ServiceType type, std::shared_ptr<SocialInfo> info) {
  IAuthBase* auth = Auth(type);
  if (!auth) co_return;
  auto done = std::make_shared<bool>(false);
  // The values are passed as parameters because a coroutine keeps those in its own frame. Captures
  // would live in the temporary lambda, which is gone once this statement ends.
  StartTask([](IAuthBase* a, std::shared_ptr<SocialInfo> i, std::shared_ptr<bool> d) -> Task {
    co_await a->ProcessGetSocialInfo(i);
    *d = true;
  }(auth, info, done));
  while (!*done) co_await WaitFrame{};
}

void PlatformManager::CheckSubmit(ServiceType type, const std::function<void(bool)>& callback) {
  if (callback) callback(IsAuth(type));
}

void PlatformManager::CheckLogin(ServiceType type, std::function<void(bool)> callback) {
  StartTask(ProcessCheckLogin(type, std::move(callback)));
}

// Waits first because the sign-in under way may be for this very type, in which case no second one
// is started. ProcessAuth checks the flag again, as another waiter may have taken it meanwhile.
Task PlatformManager::ProcessCheckLogin(ServiceType type, std::function<void(bool)> callback) {
  while (_isLoginProcessing) co_await WaitFrame{};
  if (IsAuth(type)) {
    if (callback) callback(true);
    co_return;
  }
  auto result = std::make_shared<AuthResult>();
  co_await ProcessAuth(type, result);
  if (callback) callback(result->IsSuccess);
}

void PlatformManager::OnPause() {
  // Goes through _serviceMap rather than _authMap, so a service without a sign-in hears of the
  // pause too.
  for (auto& [type, service] : _serviceMap) service->OnAppPause(true);
}

void PlatformManager::OnResume() {
  for (auto& [type, service] : _serviceMap) service->OnAppPause(false);
}

}  // namespace sixfold
