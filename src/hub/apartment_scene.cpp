#include "hub/apartment_scene.hpp"

#include "game/scenes.hpp"
#include "hub/apartment_clip.hpp"
#include "platform/clip.hpp"

namespace v2 {

void addApartmentScene(ClipBuilder& root, const ApartmentParts& parts) {
  using scenes::kAppartmentFrame;
  // Every arrival enters this frame anew, so the apartment clip starts fresh
  // at its frame 1 each time.
  root.place("appartment", apartmentClipDef(parts), kAppartmentFrame, kAppartmentFrame);
  root.script(kAppartmentFrame, [](Clip& r) { r.stop(); });
}

}  // namespace v2
