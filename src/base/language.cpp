#include "base/language.h"

namespace sixfold {

std::string& CurrentLanguage() {
  static auto* code = new std::string("en");
  return *code;
}

}  // namespace sixfold
