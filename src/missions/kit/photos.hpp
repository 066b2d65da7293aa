#pragma once

#include <functional>
#include <string>

#include "content/person_rig.hpp"
#include "platform/canvas.hpp"
#include "platform/geometry.hpp"

namespace v2::mission_kit {

// A results photo of the scene: `draw` paints in the scene's own stage
// units, shown `zoom` times enlarged about `centre` in the 156 by 110 photo
// window, clipped to it and cached under `key`.
void drawScenePhoto(Canvas& c, const std::string& key, double zoom, Point centre,
                    const std::function<void(Canvas&)>& draw);

// A person of the scene in a photo, drawn as drawPerson draws it at the
// origin but standing at `feet`.
void drawPersonAt(Canvas& c, Point feet, const PersonLook& look, Pose pose, double t,
                  double facing = 1);

}  // namespace v2::mission_kit
