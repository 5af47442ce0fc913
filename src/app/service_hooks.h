// Connects the screens' small hooks to the services that stand above or beside them: the ranking page and the
// results to the platform's game service, the options' Facebook link to the social network, the consent and
// rating popups' links to the build settings, and the game service's banner pause to the ads layer.
#pragma once

namespace sixfold {

void ConnectServiceHooks();

}  // namespace sixfold
