// The language the game speaks now, as a lower-case code ("en", "ko", "zh_cn"); the client's language setting
// and the translation table both read and write this one value.
#pragma once

#include <string>

namespace sixfold {

std::string& CurrentLanguage();

}  // namespace sixfold
