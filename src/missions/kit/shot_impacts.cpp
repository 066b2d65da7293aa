#include "missions/kit/shot_impacts.hpp"

#include <algorithm>
#include <memory>

#include "content/sound/sound_library.hpp"
#include "game/game_root.hpp"
#include "platform/clip.hpp"
#include "platform/stage.hpp"

namespace v2::mission_kit {

namespace {

Sound SoundLibrary::*echoOf(Place place) {
  switch (place) {
    case Place::Street:
      return &SoundLibrary::echoStreet;
    case Place::Forest:
      return &SoundLibrary::echoForest;
    case Place::Sea:
      return &SoundLibrary::echoSea;
    case Place::Hall:
      return &SoundLibrary::echoHall;
  }
  return &SoundLibrary::echoStreet;
}

Sound SoundLibrary::*soundOf(Impact impact) {
  switch (impact) {
    case Impact::Dust:
      return &SoundLibrary::ricochetDust;
    case Impact::Metal:
      return &SoundLibrary::ricochetMetal;
    case Impact::Glass:
      return &SoundLibrary::glassBreak;
    case Impact::Water:
      return &SoundLibrary::waterSplash;
    case Impact::Air:
      return &SoundLibrary::bulletWhizz;
    case Impact::Hit:
      return &SoundLibrary::bulletHit;
  }
  return &SoundLibrary::ricochetDust;
}

Point clampInto(Point p, const Rect& r) {
  return {std::clamp(p.x, r.x, r.right()), std::clamp(p.y, r.y, r.bottom())};
}

}  // namespace

ShotScene shotSceneOf(const MissionDefinition& mission) {
  ShotScene scene;
  scene.surfaces = mission.surfaces;
  for (const Zone& zone : mission.record.zones) scene.zones.push_back(zone.path);
  scene.circlePath = mission.circlePath;
  scene.place = mission.place;
  return scene;
}

std::optional<ShotLanding> landingOf(const Clip& mission, const ShotScene& scene) {
  const Clip* circle = mission.path(scene.circlePath);
  const std::optional<Rect> box = circle ? circle->stageBounds() : std::nullopt;
  if (!box) return std::nullopt;
  const Point centre = box->center();
  for (const std::string& path : scene.zones) {
    const Clip* zone = mission.path(path);
    if (!zone || !Stage::hitTest(*circle, *zone)) continue;
    const std::optional<Rect> zoneBox = zone->stageBounds();
    const Point at = mission.stageToLocal(zoneBox ? clampInto(centre, *zoneBox) : centre);
    const auto own = scene.surfaces.zoneSurfaces.find(path);
    return ShotLanding{
        at, own == scene.surfaces.zoneSurfaces.end() ? Impact::Hit : impactOn(own->second)};
  }
  const Point at = mission.stageToLocal(centre);
  return ShotLanding{at, impactOn(scene.surfaces.at(at, mission.currentFrame()))};
}

void showShotLanding(GameRoot& g, const ShotScene& scene) {
  Clip* mission = g.missionHolder();
  if (!mission) return;
  const SoundLibrary& sounds = g.soundLibrary();
  g.playSound(sounds.*echoOf(scene.place));
  const std::optional<ShotLanding> landing = landingOf(*mission, scene);
  if (!landing) return;
  if (Clip* holder = mission->child(kShotMarks)) {
    leaveMark(*holder, landing->impact, holder->stageToLocal(mission->localToStage(landing->at)),
              scene.surfaces.markScale);
  }
  g.playSound(sounds.*soundOf(landing->impact));
}

void installShotImpacts(GameRoot& g, const MissionDefinition& mission) {
  auto scene = std::make_shared<const ShotScene>(shotSceneOf(mission));
  GameRoot* root = &g;  // the root lives for the whole run
  g.shotImpact = [root, scene] { showShotLanding(*root, *scene); };
}

}  // namespace v2::mission_kit
