#pragma once

namespace v2 {

class ClipBuilder;

// Plain cards for the stretches of the root timeline whose screens are still
// to come, with buttons that keep every way into and out of the menu open.
void addInterimCards(ClipBuilder& root);

}  // namespace v2
