#include "missions/kit/backdrops.hpp"

#include <map>
#include <memory>

#include "content/person_rig.hpp"
#include "content/ui_clips.hpp"
#include "missions/kit/person_clip.hpp"
#include "missions/kit/scan_areas.hpp"
#include "missions/mission_definition.hpp"
#include "platform/clip.hpp"

namespace v2::mission_kit {

namespace {

// The tree of instance names that the dotted paths describe.
struct Node {
  std::map<std::string, std::unique_ptr<Node>> children;
  bool person = false;
  int order = 0;
  ClipDefPtr own;  // the mission's own person clip, if it has one
};

// Recurses depth first. A person node ends its branch, so children below it are not built.
ClipDefPtr buildNode(const std::string& name, const Node& node, int& count) {
  if (node.person) {
    if (node.own) return node.own;
    return standardPerson(name, casualLook(static_cast<uint32_t>(11 + count)), Pose::Idle,
                          Pose::Flinch);
  }
  ClipBuilder b(name);
  for (const auto& [child, sub] : node.children) {
    // Only persons get the row offset; carriers stay at 0,0 so that offsets don't add up. With
    // paths "a" and "b.c", a stands at x 60 and c at 150 inside b.
    const double x = 60 + 90.0 * sub->order;
    b.place(child, buildNode(child, *sub, count), 1, 1, sub->person ? x : 0, sub->person ? 250 : 0);
    ++count;
  }
  return b.build();
}

}  // namespace

void placePlaceholderScene(ClipBuilder& b, const std::vector<std::string>& paths, int scanAreas,
                           const std::map<std::string, ClipDefPtr>& own) {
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
      // Paths with a common prefix share its node, so "b.c" and "b.d" end up in one carrier b.
      auto& slot = n->children[part];
      if (!slot) slot = std::make_unique<Node>();
      n = slot.get();
      if (dot == std::string::npos) break;
      start = dot + 1;
    }
    n->person = true;
    // The position follows the order of the paths, while the map hands the children out by name.
    n->order = order++;
    if (const auto it = own.find(path); it != own.end()) n->own = it->second;
  }
  int count = 0;
  for (const auto& [name, node] : root.children) {
    const double x = 60 + 90.0 * node->order;
    b.place(name, buildNode(name, *node, count), 1, mission_frames::kPlay, node->person ? x : 0,
            node->person ? 250 : 0);
  }
  for (int i = 1; i <= scanAreas; ++i) {
    // Areas are 100 wide at a step of 110, leaving gaps of 10: the first starts at x 20 labelled
    // "225 m", the second at 130 with "270 m".
    placeScanArea(b, i, {20 + 110.0 * (i - 1), 150, 100, 120}, std::to_string(180 + 45 * i) + " m");
  }
}

ClipDefPtr cachedBackdrop(const std::string& key, std::function<void(Canvas&)> draw) {
  // The outer lambda holds copies of key and draw because it runs after this call has returned.
  return makeArtDef(key, [key, draw](Canvas& c, const Clip&) {
    c.cached(key, {0, 0, 480, 320}, [&draw](Canvas& cc) { draw(cc); });
  });
}

ClipDefPtr cachedLayer(const std::string& key, const Rect& area,
                       std::function<void(Canvas&)> draw) {
  return makeArtDef(key, [key, area, draw](Canvas& c, const Clip&) {
    c.cached(key, area, [&draw](Canvas& cc) { draw(cc); });
  });
}

}  // namespace v2::mission_kit
