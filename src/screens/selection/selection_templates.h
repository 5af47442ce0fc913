// Registers the selection screens' templates: the Selection root ("Roots/Selection"), and the clear results
// and stage bonus popups that the InGame root holds.
#pragma once

namespace sixfold {

inline constexpr const char* kSelectionRootTemplate = "Roots/Selection";
void RegisterSelectionTemplates();

}  // namespace sixfold
