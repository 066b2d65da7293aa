/*
 * Builds the shared parts of mission scenes as clip definitions and places them on a mission's
 * builder. Marks and backdrops draw through closures, persons come from three rig states, and scan
 * areas go down in pairs with their readouts. The placeholder scene combines these: it turns
 * dotted paths into a tree of nodes, then builds carriers and persons from that tree recursively.
 */
#include "missions/mission_kit.hpp"

#include <cmath>
#include <map>
#include <memory>

#include "content/ui_clips.hpp"
#include "missions/lifecycle/distance_readout.hpp"
#include "missions/person_clip.hpp"
#include "missions/standard_mission_clip.hpp"
#include "platform/clip.hpp"

namespace v2::mission_kit {

namespace {

// Draws around the origin with every radius a share of `size`. For blood of size 8 the pool has
// radius 3.6, and six drops, about a sixth of a turn apart, sit 4.4, 5.36 or 6.32 from the centre.
void drawMark(Canvas& c, Mark::Kind kind, double size) {
  switch (kind) {
    case Mark::Kind::Blood: {
      const Color red = Color::hex(0x9e1020, 0.9);
      c.circle(0, 0, size * 0.45);
      c.fill(red);
      for (int i = 0; i < 6; ++i) {
        const double a = i * 1.047 + 0.3;
        const double r = size * (0.55 + 0.12 * (i % 3));
        c.circle(std::cos(a) * r, std::sin(a) * r, size * (0.08 + 0.04 * (i % 2)));
        c.fill(red);
      }
      break;
    }
    case Mark::Kind::BulletHole:
      c.circle(0, 0, size * 0.5);
      c.fill(Color::hex(0x000000, 0.25));
      c.circle(0, 0, size * 0.22);
      c.fill(Color::hex(0x111111));
      break;
    case Mark::Kind::Crack:
      c.beginPath();
      for (int i = 0; i < 7; ++i) {
        const double a = i * 0.9 + 0.2;
        c.moveTo(0, 0);
        c.lineTo(std::cos(a) * size, std::sin(a) * size);
      }
      c.stroke(Color::hex(0xffffff, 0.8), 0.6);
      c.circle(0, 0, size * 0.15);
      c.fill(Color::hex(0x222222));
      break;
  }
}

}  // namespace

void placeMark(ClipBuilder& b, const Mark& mark, int first, int last) {
  const Mark m = mark;
  b.place(m.name,
          ClipBuilder(m.name)
              .art([m](Canvas& c, const Clip&) { drawMark(c, m.kind, m.size); })
              .shape({-m.size / 2, -m.size / 2, m.size, m.size})
              .build(),
          first, last, m.x, m.y, false);
}

// The first area has no number in its names and the second gets `scan_area2` and `scan2`.
// scanAreas follows the same rule, and the two must stay in step because the record finds these
// clips by name.
void placeScanArea(ClipBuilder& b, int n, Rect area, const std::string& distance) {
  const std::string suffix = n == 1 ? "" : std::to_string(n);
  b.place("scan_area" + suffix,
          ClipBuilder("scan_area").shape({0, 0, area.width, area.height}).build(), 1,
          mission_frames::kPlay, area.x, area.y, false);
  // The readout sits at the middle of the area's top edge: an area at x 20, 100 wide, puts it at x
  // 70.
  b.place("scan" + suffix, distanceReadoutDef(distance), 1, mission_frames::kPlay,
          area.x + area.width / 2, area.y, false);
}

// The cue and its label are left empty, which means no cue; a mission that wants one fills them in
// afterwards.
std::vector<ScanArea> scanAreas(int n) {
  std::vector<ScanArea> out;
  for (int i = 1; i <= n; ++i) {
    const std::string suffix = i == 1 ? "" : std::to_string(i);
    out.push_back({"scan_area" + suffix, "scan" + suffix, "", ""});
  }
  return out;
}

ClipDefPtr standardPerson(const std::string& symbol, const PersonLook& look, Pose idle, Pose react,
                          double facing, double scale) {
  PersonSpec spec;
  spec.symbol = symbol;
  // A looping pose takes its own length as the state's length, so the loop restarts where the pose
  // does; other poses are held for 90 frames.
  const int idleFrames = poseLoops(idle) ? poseLength(idle) : 90;
  spec.states = {rigState("idle", look, idle, idleFrames, true, facing, scale),
                 rigState("react", look, react, 90, false, facing, scale),
                 rigState("death", look, Pose::Death, 60, false, facing, scale)};
  return buildPersonClip(spec);
}

namespace {

// The tree of instance names that the dotted paths describe.
struct Node {
  // Ordered by name, so clips are built and placed in name order, not in the order of the paths.
  std::map<std::string, std::unique_ptr<Node>> children;
  bool person = false;
  // The index of the path that ends here, which sets a person's x; a carrier keeps 0.
  int order = 0;
};

// A person ends the recursion, so names below a person's path are not built. `count` is shared
// through the whole recursion and grows after each child, which gives siblings in a carrier
// different look seeds.
ClipDefPtr buildNode(const std::string& name, const Node& node, int& count) {
  if (node.person) {
    return standardPerson(name, casualLook(static_cast<uint32_t>(11 + count)), Pose::Idle,
                          Pose::Flinch);
  }
  ClipBuilder b(name);
  for (const auto& [child, sub] : node.children) {
    // Carriers stay at 0, 0, so a person's place is the same at any depth: the second path, say
    // `holder.T1`, has order 1 and stands at x 150, y 250.
    const double x = 60 + 90.0 * sub->order;
    b.place(child, buildNode(child, *sub, count), 1, 1, sub->person ? x : 0, sub->person ? 250 : 0);
    ++count;
  }
  return b.build();
}

}  // namespace

void placePlaceholderScene(ClipBuilder& b, const std::vector<std::string>& paths, int scanAreas) {
  b.place(
      "bg",
      cachedBackdrop("placeholder.bg",
                     [](Canvas& c) {
                       c.beginPath();
                       c.rect(0, 0, 480, 320);
                       c.fill(Gradient::linear(
                           0, 0, 0, 320, {{0, Color::hex(0x7fb2d6)}, {1, Color::hex(0xd9e6ee)}}));
                       c.fillRect(0, 250, 480, 70, Color::hex(0x6f8f5a));
                     }),
      1, mission_frames::kSuccess);
  Node root;
  int order = 0;
  for (const auto& path : paths) {
    Node* n = &root;
    size_t start = 0;
    while (true) {
      const size_t dot = path.find('.', start);
      const std::string part = path.substr(start, dot == std::string::npos ? dot : dot - start);
      // A part seen before reuses its node, so `holder.T1` and `holder.T2` share one carrier.
      auto& slot = n->children[part];
      if (!slot) slot = std::make_unique<Node>();
      n = slot.get();
      if (dot == std::string::npos) break;
      start = dot + 1;
    }
    // Only the last part of a path becomes a person. A path listed twice still gives one person,
    // who takes the later place in the row.
    n->person = true;
    n->order = order++;
  }
  int count = 0;
  for (const auto& [name, node] : root.children) {
    const double x = 60 + 90.0 * node->order;
    b.place(name, buildNode(name, *node, count), 1, mission_frames::kPlay, node->person ? x : 0,
            node->person ? 250 : 0);
  }
  // Numbered from 1 to match scanAreas: the first area is at x 20 and reads 225 m, the second at x
  // 130 and reads 270 m.
  for (int i = 1; i <= scanAreas; ++i) {
    placeScanArea(b, i, {20 + 110.0 * (i - 1), 150, 100, 120}, std::to_string(180 + 45 * i) + " m");
  }
}

// `key` names both the art and its cached bitmap, so each different picture needs a key of its
// own.
ClipDefPtr cachedBackdrop(const std::string& key, std::function<void(Canvas&)> draw) {
  return makeArtDef(key, [key, draw](Canvas& c, const Clip&) {
    c.cached(key, {0, 0, 480, 320}, [&draw](Canvas& cc) { draw(cc); });
  });
}

}  // namespace v2::mission_kit
