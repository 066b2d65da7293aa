#include "flow/story/story_panel.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "content/story_art.hpp"
#include "flow/story/story_sets.hpp"
#include "flow/story/story_sound.hpp"
#include "game/game_root.hpp"

namespace v2::story {

namespace {

constexpr int kLineFade = 6;
constexpr int kFlashFrames = 14;

double lineAlpha(const Line& l, int frame) {
  if (frame < l.start || frame >= l.start + l.length) return 0;
  const double in = static_cast<double>(frame - l.start + 1) / kLineFade;
  const double out = static_cast<double>(l.start + l.length - frame) / kLineFade;
  return std::clamp(std::min(in, out), 0.0, 1.0);
}

void drawActor(Canvas& c, const Actor& a, const Panel& panel, int frame) {
  if (!a.shown(frame, panel.frames)) return;
  const Point at = a.position(frame, panel.frames);
  double poseTime = 0;
  const Pose pose = a.poseAt(frame, panel.frames, poseTime);
  c.save();
  c.translate(at.x, at.y);
  c.scale(a.scale, a.scale);
  if (story_art::isSilhouette(a.cast)) {
    // Dark against the light: warm light behind when lit, the city's glow otherwise.
    const Color rim = a.lit ? Color::hex(0xffc46a, 0.8) : Color::hex(0x8fb4d9, 0.55);
    story_art::drawSilhouette(c, a.cast, pose, poseTime, a.facing, rim,
                              a.item && *a.item == Item::Rifle);
  } else {
    PersonLook look = story_art::castLook(a.cast);
    if (a.item) look.item = *a.item;
    if (!a.lit) look = scene::tintLook(look, panel.time);
    drawPerson(c, look, pose, poseTime, a.facing);
  }
  c.restore();
}

// The part of the set the camera shows over the whole panel, in set units.
Rect cameraReach(const Panel& panel, const StorySet& set) {
  double x0 = set.width, y0 = set.height, x1 = 0, y1 = 0;
  constexpr int kSteps = 32;
  for (int i = 0; i <= kSteps; ++i) {
    const View v = panel.camera.at(static_cast<double>(i) / kSteps);
    const double hw = 240 / v.zoom;
    const double hh = 160 / v.zoom;
    x0 = std::min(x0, v.x - hw);
    y0 = std::min(y0, v.y - hh);
    x1 = std::max(x1, v.x + hw);
    y1 = std::max(y1, v.y + hh);
  }
  // A unit more each side: the view between the samples, and whole units.
  x0 = std::max(0.0, std::floor(x0 - 1));
  y0 = std::max(0.0, std::floor(y0 - 1));
  x1 = std::min(set.width, std::ceil(x1 + 1));
  y1 = std::min(set.height, std::ceil(y1 + 1));
  return {x0, y0, x1 - x0, y1 - y0};
}

// What a panel's set looks like beyond the frame: its name, time of day,
// parameters and the part the camera shows.
std::string lookKey(const Panel& panel, const Rect& reach) {
  std::string key = "story:" + panel.set + ":" + std::to_string(static_cast<int>(panel.time));
  for (const auto& [name, value] : panel.params) key += ":" + name + "=" + value;
  key += ":" + std::to_string(reach.x) + "," + std::to_string(reach.y) + "," +
         std::to_string(reach.width) + "," + std::to_string(reach.height);
  return key;
}

// The set's back layer: blitted from a bitmap of the panel's view while it
// holds still, drawn otherwise.
void drawSetBack(Canvas& c, const StorySet& set, const SetFrame& sf) {
  const std::optional<std::string> still = set.still ? set.still(sf) : std::nullopt;
  if (!still) {
    set.back(c, sf);
    return;
  }
  // The still picture is drawn whole: its parts need no bitmaps of their own.
  SetFrame whole = sf;
  whole.lookKey.clear();
  sf.still(c, "still:" + *still, [&](Canvas& cc) { set.back(cc, whole); });
}

}  // namespace

void drawStoryPanel(Canvas& c, const Panel& panel, int frame) {
  const auto& sets = storySets();
  const auto it = sets.find(panel.set);
  const int frames = std::max(1, panel.frames > 0 ? panel.frames : panel.natural);
  frame = std::clamp(frame, 0, frames - 1);
  const double progress = frames > 1 ? static_cast<double>(frame) / (frames - 1) : 1.0;

  c.save();
  c.beginPath();
  c.rect(0, 0, 480, 320);
  c.clip();
  c.fillRect(0, 0, 480, 320, Color::hex(0x000000));
  if (it != sets.end()) {
    const StorySet& set = it->second;
    SetFrame sf;
    sf.t = frame;
    sf.progress = progress;
    sf.time = panel.time;
    sf.params = &panel.params;
    sf.reach = cameraReach(panel, set);
    sf.lookKey = lookKey(panel, sf.reach);
    sf.pan = panel.camera.from.zoom == panel.camera.to.zoom;
    View v = panel.camera.at(progress);
    c.save();
    // The letterbox's bars hide the set above and below the picture: drawing
    // it only between them (on whole pixels, so that the clip stays a plain
    // box) saves scaling those rows through a zoom.
    const Rect picture =
        onWholePixels(c, {0, story_art::kLetterbox, 480, 320 - 2 * story_art::kLetterbox});
    c.beginPath();
    c.rect(picture.x, picture.y, picture.width, picture.height);
    c.clip();
    c.translate(240, 160);
    c.scale(v.zoom, v.zoom);
    if (sf.pan) {
      // A pan puts the set on whole pixels, where its blitted bitmaps land:
      // drawn or blitted, a frame is the same picture.
      const Point o = c.deviceOrigin();
      const Point k = c.deviceScale();
      if (k.x > 0 && k.y > 0) {
        v.x = (o.x - std::round(o.x - k.x * v.x)) / k.x;
        v.y = (o.y - std::round(o.y - k.y * v.y)) / k.y;
      }
    }
    c.translate(-v.x, -v.y);
    // Through a zoom, the cached pictures are drawn for the closest view and
    // scaled down, so the whole move shares one bitmap of each.
    c.setCacheDetail(std::max(panel.camera.from.zoom, panel.camera.to.zoom) / v.zoom);
    if (set.back) drawSetBack(c, set, sf);
    for (const auto& a : panel.actors) {
      if (!a.front) drawActor(c, a, panel, frame);
    }
    if (set.front) set.front(c, sf);
    for (const auto& a : panel.actors) {
      if (a.front) drawActor(c, a, panel, frame);
    }
    c.restore();
  }
  if (panel.rain) story_art::drawRain(c, frame, 1);
  for (const auto& cue : panel.cues) {
    if (cue.kind != Cue::Kind::Flash || frame < cue.frame || frame >= cue.frame + kFlashFrames) {
      continue;
    }
    const double t = static_cast<double>(frame - cue.frame) / kFlashFrames;
    story_art::drawWash(c, Color::hex(0xffffff), 1 - t);
  }

  // Text over the picture.
  double shade = 0;
  for (const auto& l : panel.lines) shade = std::max(shade, lineAlpha(l, frame));
  story_art::drawTextShade(c, shade);
  story_art::drawLetterbox(c);
  if (!panel.place.empty()) {
    const int from = kFadeFrames;
    const double chars = static_cast<double>(panel.place.size());
    const double reveal = (frame - from) / std::max(1.0, chars * 0.9);
    story_art::drawPlaceStamp(c, panel.place, reveal, frame >= from ? 1 : 0);
  }
  for (const auto& l : panel.lines) {
    const double a = lineAlpha(l, frame);
    if (a <= 0) continue;
    if (l.kind == LineKind::Caption) {
      story_art::drawCaption(c, l.text, a);
    } else {
      story_art::drawSubtitle(c, l.speaker, l.text, a);
    }
  }

  // Fades from and to black at the panel's ends.
  double black = 0;
  if (panel.fadeIn && frame < kFadeFrames) black = 1 - static_cast<double>(frame) / kFadeFrames;
  if (panel.fadeOut && frame >= frames - kFadeFrames) {
    black = std::max(black, static_cast<double>(frame - (frames - kFadeFrames) + 1) / kFadeFrames);
  }
  story_art::drawWash(c, Color::hex(0x000000), black);
  c.restore();
}

ClipDefPtr storyPanelDef(std::shared_ptr<const Panel> panel, const std::string& symbol) {
  ClipBuilder b(symbol);
  b.frames(std::max(1, panel->frames));
  b.art(
      [panel](Canvas& c, const Clip& self) { drawStoryPanel(c, *panel, self.currentFrame() - 1); });
  // Cues by frame; the bed starts with the panel.
  std::map<int, std::vector<std::string>> sounds;
  for (const auto& cue : panel->cues) {
    if (cue.kind == Cue::Kind::Sound) sounds[cue.frame + 1].push_back(cue.sound);
  }
  const std::string bed = panel->bed;
  if (!bed.empty()) b.script(1, [bed](Clip& c) { startBed(GameRoot::of(c), bed); });
  for (const auto& entry : sounds) {
    b.script(entry.first, [names = entry.second](Clip& c) {
      GameRoot& g = GameRoot::of(c);
      for (const auto& n : names) playCue(g, n);
    });
  }
  b.script(std::max(1, panel->frames), [](Clip& c) { c.stop(); });
  return b.build();
}

}  // namespace v2::story
