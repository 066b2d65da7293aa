#pragma once

namespace v2 {

class ClipBuilder;

// The "Appartment" scene: its one root frame holding the apartment.
void addApartmentScene(ClipBuilder& root);

}  // namespace v2
