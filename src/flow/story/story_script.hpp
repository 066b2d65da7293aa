#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "content/person_rig.hpp"
#include "content/scene_kit.hpp"
#include "platform/geometry.hpp"

// The scripts of the story stretches: panels with their set, camera, actors,
// captions, spoken lines and sound cues, read from content/story/*.story.
// Timings are worked out here: every line stays on screen at least its
// reading time, and the panels of a stretch fill its frames exactly.
namespace v2::story {

inline constexpr int kFps = 30;
// Frames before the first line of a panel (the picture fades in) and after
// the last one (it fades out).
inline constexpr int kLeadFrames = 15;
inline constexpr int kTailFrames = 12;
inline constexpr int kFadeFrames = 9;

// Frames a line of `text` needs to be read: 2.5 s plus 0.06 s a character.
int readingFrames(const std::string& text);

enum class Ease { Linear, In, Out, InOut };
double applyEase(Ease ease, double t);

// What the camera looks at: the centre of the view in set units and the zoom
// (1 shows 480 by 320 set units).
struct View {
  double x = 240;
  double y = 160;
  double zoom = 1;
};

struct Camera {
  View from;
  View to;
  double t0 = 0;  // the move runs over this share of the panel
  double t1 = 1;
  Ease ease = Ease::InOut;
  View at(double progress) const;
};

// A person of the cast on the set. Times are shares (0..1) of the panel.
struct Actor {
  std::string cast;
  Pose pose = Pose::Idle;
  Point from;
  Point to;
  double m0 = 0;  // the walk from `from` to `to`
  double m1 = 1;
  std::optional<Pose> then;  // the pose from `switchAt` on
  double switchAt = 1;
  double scale = 1.6;
  double facing = 1;
  double show0 = 0;  // shown over this share of the panel
  double show1 = 1;
  bool front = false;  // drawn over the set's front layer
  bool lit = false;    // in lamp light: not tinted by the time of day
  std::optional<Item> item;

  // Where the feet are, the pose and its time (frames since it began) at
  // frame `frame` of a panel `frames` long.
  Point position(int frame, int frames) const;
  Pose poseAt(int frame, int frames, double& poseTime) const;
  bool shown(int frame, int frames) const;
};

enum class LineKind { Caption, Say };

// A caption or spoken line and the frames of the panel it is shown on.
struct Line {
  LineKind kind = LineKind::Caption;
  std::string speaker;  // spoken lines only
  std::string text;
  int start = 0;         // first frame (0-based within the panel)
  int length = 0;        // frames shown
  int naturalStart = 0;  // the same before the panel is stretched
  int naturalLength = 0;
};

struct Cue {
  enum class Kind { Sound, Flash };
  Kind kind = Kind::Sound;
  std::string sound;
  int frame = 0;  // 0-based within the panel
  int naturalFrame = 0;
};

struct Panel {
  std::string set;
  std::map<std::string, std::string> params;
  scene::TimeOfDay time = scene::TimeOfDay::Night;
  bool rain = false;
  bool fadeIn = true;
  bool fadeOut = true;
  Camera camera;
  std::vector<Actor> actors;
  std::string place;  // a place and time stamp shown over the whole panel
  std::vector<Line> lines;
  std::vector<Cue> cues;
  // The loop this panel starts ("" keeps the one playing, "none" stops it).
  std::string bed;
  int natural = 0;  // frames the panel needs
  int first = 0;    // root frame of its first frame, once laid out
  int frames = 0;   // its length, once laid out
  int sourceLine = 0;
};

struct Stretch {
  std::string id;
  std::string source;  // file name, for messages
  std::vector<Panel> panels;
  int first = 0;   // root frame of the first panel
  int frames = 0;  // root frames the panels fill
  int natural() const;
};

// What the parser checks names against: the sets with their parameters and
// world sizes, the cast and the sound assets.
struct Vocabulary {
  struct SetInfo {
    double width = 480;
    double height = 320;
    std::vector<std::string> params;
  };
  std::map<std::string, SetInfo> sets;
  std::vector<std::string> cast;
  std::vector<std::string> sounds;
};

// Reads a stretch script (format: content/story/README.md). Throws
// std::runtime_error naming the file and line on anything it cannot use.
Stretch parseStretch(const std::string& text, const std::string& source, const Vocabulary& vocab);

// Spreads the panels over `frames` root frames from `first`: each panel
// gets its natural length and a share of the spare frames in proportion to
// it, and its lines and cues stretch with it. Throws when the panels need
// more frames than there are.
void layOut(Stretch& stretch, int first, int frames);

}  // namespace v2::story
