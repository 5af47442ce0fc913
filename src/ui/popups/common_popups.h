// Registers the templates of the common popups: message, text input, consent and rating.
#pragma once

namespace sixfold {

void RegisterCommonPopups();

}  // namespace sixfold
