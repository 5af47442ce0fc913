#include "app/services.h"

namespace sixfold {

bool StartServices(const Options&, bool, std::string*) { return true; }
void StepServices() {}
void StopServices() {}

}  // namespace sixfold
