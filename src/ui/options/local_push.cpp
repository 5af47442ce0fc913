// The weekly reminders are planned by the notification layer; until it is there, nothing is planned.
#include "ui/options/stored_options.h"

namespace sixfold {

void Local_Push() {}

}  // namespace sixfold
