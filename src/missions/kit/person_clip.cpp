#include "missions/kit/person_clip.hpp"

#include <algorithm>
#include <cmath>

#include "content/drawing_probe.hpp"
#include "platform/clip.hpp"

namespace v2 {

namespace {

// The hit zone of a body: invisible, its extent follows the body's frame.
ClipDefPtr zoneDef(std::function<std::optional<Rect>(int)> zone) {
  return ClipBuilder("h")
      .shape([zone](const Clip& h) -> std::optional<Rect> {
        const Clip* body = h.parent();
        if (!body) return std::nullopt;
        return zone(body->currentFrame());
      })
      .build();
}

ClipDefPtr bodyDef(const std::string& symbol, const BodyState& state, bool withZone) {
  ClipBuilder b(symbol + "_" + state.label);
  b.frames(state.frames);
  for (const auto& [label, frame] : state.labels) b.label(label, frame);
  if (!state.loop) b.script(state.frames, [](Clip& c) { c.stop(); });
  for (const auto& [frame, script] : state.events) b.script(frame, script);
  auto draw = state.draw;
  auto drawBody = state.drawBody;
  b.art([draw, drawBody](Canvas& c, const Clip& self) {
    if (drawBody) {
      drawBody(c, self);
    } else if (draw) {
      draw(c, self.currentFrame());
    }
  });
  for (const auto& [name, part] : state.parts) b.place(name, part, 1, state.frames);
  if (withZone && state.zone) b.place("h", zoneDef(state.zone), 1, state.frames);
  return b.build();
}

}  // namespace

ClipDefPtr buildPersonClip(const PersonSpec& spec) {
  ClipBuilder b(spec.symbol);
  const int n = static_cast<int>(spec.states.size());
  b.frames(n);
  for (int i = 0; i < n; ++i) {
    const BodyState& state = spec.states[static_cast<size_t>(i)];
    const int frame = i + 1;
    b.label(state.label, frame);
    b.script(frame, [](Clip& c) { c.stop(); });
    b.place("s", bodyDef(spec.symbol, state, !spec.zoneOnPerson), frame, frame);
  }
  if (spec.zoneOnPerson) {
    // The person's own zone asks the body on show for its extent.
    std::vector<std::function<std::optional<Rect>(int)>> zones;
    for (const auto& s : spec.states) zones.push_back(s.zone);
    b.place("h",
            ClipBuilder("h")
                .shape([zones](const Clip& h) -> std::optional<Rect> {
                  const Clip* person = h.parent();
                  const Clip* body = person ? person->child("s") : nullptr;
                  if (!person || !body) return std::nullopt;
                  const auto& zone = zones[static_cast<size_t>(person->currentFrame() - 1)];
                  return zone ? zone(body->currentFrame()) : std::nullopt;
                })
                .build(),
            1, n);
  }
  for (const auto& [frame, script] : spec.events) b.script(frame, script);
  return b.build();
}

void drawHeldPerson(Canvas& c, const PersonLook& look, Pose pose, double t, double facing,
                    double scale) {
  auto draw = [&](Canvas& on) {
    on.save();
    on.scale(scale, scale);
    drawPerson(on, look, pose, t, facing);
    on.restore();
  };
  // Fingerprinted to a third of a bitmap pixel, over the box of its ink.
  const double pixels = std::max(1e-3, c.pixelScale());
  DrawingProbe probe(0.33 / pixels);
  draw(probe);
  const Rect ink = probe.bounds();
  if (ink.empty()) return;
  constexpr double kMargin = 0.5;
  const Rect area{std::floor(ink.x - kMargin), std::floor(ink.y - kMargin),
                  std::ceil(ink.width + 2 * kMargin + 1), std::ceil(ink.height + 2 * kMargin + 1)};
  c.cached("held person:" + probe.key(), area, draw);
}

BodyState rigState(std::string label, const PersonLook& look, Pose pose, int frames, bool loop,
                   double facing, double scale) {
  BodyState state;
  state.label = std::move(label);
  state.frames = frames;
  state.loop = loop;
  state.draw = [look, pose, facing, scale](Canvas& c, int frame) {
    c.save();
    c.scale(scale, scale);
    drawPerson(c, look, pose, frame - 1, facing);
    c.restore();
  };
  state.zone = [look, pose, facing, scale](int frame) -> std::optional<Rect> {
    const Rect z = personHitZone(look, pose, frame - 1, facing);
    return Rect{z.x * scale, z.y * scale, z.width * scale, z.height * scale};
  };
  return state;
}

ClipDefPtr standardPerson(const std::string& symbol, const PersonLook& look, Pose idle, Pose react,
                          double facing, double scale, StandardLengths lengths) {
  PersonSpec spec;
  spec.symbol = symbol;
  const int idleFrames = poseLoops(idle) ? poseLength(idle) : 90;
  const bool reactLoops = lengths.react <= 0;
  const int reactFrames = reactLoops ? poseLength(react) : lengths.react;
  spec.states = {rigState("idle", look, idle, idleFrames, true, facing, scale),
                 rigState("react", look, react, reactFrames, reactLoops, facing, scale),
                 rigState("death", look, Pose::Death, lengths.death, false, facing, scale)};
  return buildPersonClip(spec);
}

}  // namespace v2
