#include "core/stage/stage_templates.h"

#include "core/stage/block_views.h"
#include "core/stage/clock_tick.h"

namespace sixfold {

void RegisterStageTemplates() {
  RegisterBlockTemplates();
  RegisterClockTickTemplate();
}

}  // namespace sixfold
