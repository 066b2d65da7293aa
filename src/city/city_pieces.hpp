#pragma once

#include <string>

#include "platform/clip_def.hpp"
#include "platform/geometry.hpp"

namespace v2 {

class Clip;

// The clips the city's screens are made of, and the steps they share.
namespace city {

// A picture that input passes through.
ClipDefPtr pictureDef(const std::string& symbol, ArtFn art);
// An entrance over a place drawn in the view: its box is its hit shape, and
// it shows its cue with `name` while wired.
ClipDefPtr entranceDef(const std::string& symbol, const Rect& box, const std::string& name);
// A button of the city's look with `label` (box-sized).
ClipDefPtr cityButtonDef(const std::string& symbol, const Rect& box, const std::string& label);
// A lock mark. It has no hit shape: a tap passes through to what lies
// under it (Central's own entrance, or nothing).
ClipDefPtr lockDef(const std::string& symbol);
// A message clip: rests empty on frame 1; played from 2 its card slides in,
// stays a few seconds and leaves, back to frame 1.
ClipDefPtr messageDef(const std::string& symbol, const std::string& title, const std::string& body);
// A plain card for a screen still to come.
ClipDefPtr cardDef(const std::string& symbol, const std::string& title, const std::string& body);
// The money text field `money_txt` of the Central screens.
ClipDefPtr moneyTextDef();

// Stops every sound of the game.
void stopAllSounds(Clip& any);
// Starts one play of the city ambience and keeps its channel in `myChannel`.
void startCitySound(Clip& any);
// Shows or hides the map's `xet` from a district clip.
void showXet(Clip& district, bool shown);
// Stops listening on the clip at `path` below `from` under `handler`.
void unwire(Clip& from, const std::string& path, const std::string& handler);

}  // namespace city
}  // namespace v2
