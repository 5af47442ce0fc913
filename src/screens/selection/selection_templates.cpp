#include "screens/selection/selection_templates.h"

namespace sixfold {

void RegisterSelectionTemplates() {}

}  // namespace sixfold
