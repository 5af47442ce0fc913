// The hub's one instance for the tests of its tables, until the hub's own definition is linked in; a weak
// definition, so the real one wins.
#include "ui/hub/stm.h"

namespace sixfold {

__attribute__((weak)) STM& STM::I() {
  static STM* hub = new STM();
  return *hub;
}

}  // namespace sixfold
