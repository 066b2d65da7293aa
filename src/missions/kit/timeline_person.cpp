/*
 * Turns a spec of runs into one clip definition whose timeline holds the runs' frames. On a given
 * frame the run covering it supplies both the picture and the hit zone, and both take their time
 * from `runTime`, so they stay in step. A run with `bodyFrames` hands its drawing to a child `s`,
 * whose own frame then is the time. The rig helpers at the end make runs whose picture and zone
 * come from the same look, pose and scale.
 */
#include "missions/kit/timeline_person.hpp"

#include <algorithm>
#include <memory>

#include "platform/clip.hpp"

namespace v2::mission_kit {

namespace {

// Where runs overlap the earlier one in the list wins; a frame in no run gives null, and then
// nothing is drawn and there is no zone.
const Run* runAt(const std::vector<Run>& runs, int frame) {
  for (const Run& r : runs) {
    if (frame >= r.first && frame <= r.last) return &r;
  }
  return nullptr;
}

// The time within the run on show: the person's frames, or its body's.
int runTime(const Clip& person, const Run& r) {
  // Time counts from 0: in a run starting at frame 10, frame 12 is time 2.
  if (r.bodyFrames <= 0) return person.currentFrame() - r.first;
  const Clip* body = person.child("s");
  return body ? body->currentFrame() - 1 : 0;
}

}  // namespace

ClipDefPtr buildTimelinePerson(const TimelinePersonSpec& spec) {
  // The closures below outlive `spec`, so they share this copy of the runs.
  auto runs = std::make_shared<const std::vector<Run>>(spec.runs);
  int frames = 1;
  for (const Run& r : spec.runs) frames = std::max(frames, r.last);
  ClipBuilder b(spec.symbol);
  b.frames(frames);
  for (const Run& r : spec.runs) {
    b.label(r.label, r.first);
    if (r.stopAtEnd) b.script(r.last, [](Clip& c) { c.stop(); });
  }
  // Clip events come after the stops, so an event on a run's last frame may
  // still send the person on.
  for (const auto& [frame, script] : spec.events) b.script(frame, script);
  b.art([runs](Canvas& c, const Clip& self) {
    const Run* r = runAt(*runs, self.currentFrame());
    if (r && r->draw && r->bodyFrames <= 0) r->draw(c, runTime(self, *r));
  });
  for (const Run& r : spec.runs) {
    if (r.bodyFrames <= 0) continue;
    auto draw = r.draw;
    ClipBuilder body(spec.symbol + "_" + r.label);
    body.frames(r.bodyFrames).script(r.bodyFrames, [](Clip& c) { c.stop(); });
    for (const auto& [frame, script] : r.bodyEvents) body.script(frame, script);
    body.art([draw](Canvas& c, const Clip& self) {
      if (draw) draw(c, self.currentFrame() - 1);
    });
    // The name must stay `s`: `runTime` looks the body up by it.
    b.place("s", body.build(), r.first, r.last);
  }
  for (const auto& [name, part] : spec.parts) b.place(name, part, 1, frames);
  b.place("h",
          ClipBuilder("h")
              .shape([runs](const Clip& h) -> std::optional<Rect> {
                // The zone follows the parent's frame, not that of `h`, which has a single
                // timeline of its own.
                const Clip* person = h.parent();
                if (!person) return std::nullopt;
                const Run* r = runAt(*runs, person->currentFrame());
                if (!r || !r->zone) return std::nullopt;
                return r->zone(runTime(*person, *r));
              })
              .build(),
          1, frames);
  return b.build();
}

Run rigRun(std::string label, int first, int last, const PersonLook& look, Pose pose, double facing,
           double scale, bool stopAtEnd) {
  Run run;
  run.label = std::move(label);
  run.first = first;
  run.last = last;
  run.stopAtEnd = stopAtEnd;
  run.draw = [look, pose, facing, scale](Canvas& c, int t) {
    c.save();
    c.scale(scale, scale);
    drawPerson(c, look, pose, t, facing);
    c.restore();
  };
  run.zone = [look, pose, facing, scale](int t) -> std::optional<Rect> {
    const Rect z = personHitZone(look, pose, t, facing);
    // Scaled about the origin like the drawing: at scale 2, a zone at x -5 and 10 wide becomes x
    // -10 and 20 wide.
    return Rect{z.x * scale, z.y * scale, z.width * scale, z.height * scale};
  };
  return run;
}

}  // namespace v2::mission_kit

namespace v2::mission_kit {

Run rigBodyRun(std::string label, int frame, int bodyFrames, const PersonLook& look, Pose pose,
               double facing, double scale) {
  // First and last are the same frame and the run stops there, which leaves the body time to play.
  Run run = rigRun(std::move(label), frame, frame, look, pose, facing, scale, true);
  run.bodyFrames = bodyFrames;
  return run;
}

}  // namespace v2::mission_kit
