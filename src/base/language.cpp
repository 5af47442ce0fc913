#include "base/language.h"

#include "base/fresh_state.h"

namespace sixfold {

std::string& CurrentLanguage() {
  static auto* code = new std::string("en");
  return *code;
}

namespace {
// What this part keeps for the program's life, put back for a fresh start.
[[maybe_unused]] const bool kFreshKept = [] {
  KeepInitialValues(CurrentLanguage());
  return true;
}();
}  // namespace

}  // namespace sixfold
