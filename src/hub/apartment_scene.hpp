#pragma once

namespace v2 {

class ClipBuilder;
struct ApartmentParts;

// The "Appartment" scene: its one root frame holding the apartment, made
// with the pieces other subsystems hand in.
void addApartmentScene(ClipBuilder& root, const ApartmentParts& parts);

}  // namespace v2
