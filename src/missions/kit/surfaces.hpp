#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/geometry.hpp"

namespace v2::mission_kit {

// What a bullet meets where it lands in a scene; it decides the mark it
// leaves and the sound it makes.
enum class Surface {
  Dust,   // earth, stone, brick, asphalt, wood: a puff of dust and a pock
  Metal,  // cars, tanks, machines, railings: a spark and a bright dent
  Glass,  // windows, screens, glazing: a star of cracks
  Water,  // sea, river, pools: a splash and rings
  Air,    // open sky with nothing behind it: the bullet's glint, gone at once
};

// One region of a scene: a polygon (a rectangle is four corners) in the
// scene's stage units, optionally only on frames `first`..`last` of the
// mission clip (0: every frame), for scenes that change their set.
struct SurfaceRegion {
  Surface kind = Surface::Dust;
  std::vector<Point> outline;
  int first = 0;
  int last = 0;

  bool contains(Point p, int frame) const;
  // The same region, only on frames first..last.
  SurfaceRegion during(int firstFrame, int lastFrame) const;
};

SurfaceRegion rect(Surface kind, double x, double y, double width, double height);
SurfaceRegion polygon(Surface kind, std::vector<Point> outline);

// The surfaces of a scene: regions listed front first (the first that holds
// the point wins), `fallback` for the rest. `markScale` sizes the marks to
// the scene's depth (1: persons about 60 units tall).
struct SurfaceTable {
  Surface fallback = Surface::Dust;
  std::vector<SurfaceRegion> regions;
  double markScale = 1;
  // Hit zones that are no person (a bottle, a dummy): what a hit on them
  // leaves instead of blood, by the zone's path.
  std::map<std::string, Surface> zoneSurfaces;

  Surface at(Point p, int frame = 0) const;
};

// A short lower-case name of the kind ("dust", "metal"...), for keys and messages.
const char* nameOf(Surface kind);

}  // namespace v2::mission_kit
