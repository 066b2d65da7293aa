#pragma once

#include <optional>
#include <string>
#include <vector>

#include "missions/kit/shot_marks.hpp"
#include "missions/kit/surfaces.hpp"
#include "missions/mission_definition.hpp"
#include "platform/geometry.hpp"

namespace v2 {
class Clip;
class GameRoot;
}  // namespace v2

namespace v2::mission_kit {

// What a mission's shots meet: its scene's surfaces, the hit zones of its
// persons, the circle a shot lands in and the place its echo comes from.
struct ShotScene {
  SurfaceTable surfaces;
  std::vector<std::string> zones;
  std::string circlePath = kScopeCircle;
  Place place = Place::Street;
};
ShotScene shotSceneOf(const MissionDefinition& mission);

// Where a shot fired now lands and what it leaves there: the point in the
// mission clip's units and the impact. A circle that covers a hit zone (as
// the resolver tests it) hits the zone, at the point of the circle nearest
// its centre inside the zone; elsewhere the scene's surface decides. None
// when the mission clip shows no circle.
struct ShotLanding {
  Point at;
  Impact impact = Impact::Dust;
};
std::optional<ShotLanding> landingOf(const Clip& mission, const ShotScene& scene);

// What the player sees and hears of a shot fired now, besides the gun's own
// report: the echo of the place, the mark where it lands and the sound of
// the impact. It reads the scene and changes nothing the rules read.
void showShotLanding(GameRoot& g, const ShotScene& scene);

// Installs the root's slot `shotImpact` for the mission shown.
void installShotImpacts(GameRoot& g, const MissionDefinition& mission);

}  // namespace v2::mission_kit
