#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/clip_def.hpp"
#include "platform/geometry.hpp"

namespace v2 {

class Stage;

// The kinds of events a clip can listen to.
enum class EventKind {
  Press,         // a finger goes down on the clip
  Release,       // a finger goes up over the clip
  Click,         // one finger's press and release over the same clip
  PointerLeave,  // a finger that is down moves off the clip
  TouchBegin,    // a finger goes down on the clip, secondary touches too (fire and reload)
  EnterFrame,    // once per displayed frame, after the frame scripts
};

struct Event {
  EventKind kind = EventKind::EnterFrame;
  Clip* target = nullptr;   // the topmost clip under the pointer
  Clip* current = nullptr;  // the clip whose listener runs
  Point stage;              // pointer position in stage coordinates
  int finger = 0;           // which finger (0 the mouse, Stage::kKeyFinger the Enter key)
};

using Handler = std::function<void(const Event&)>;

// An instance of a ClipDef in the display tree.
class Clip : public std::enable_shared_from_this<Clip> {
 public:
  Clip(ClipDefPtr def, std::string name, Stage* stage);
  virtual ~Clip();
  Clip(const Clip&) = delete;
  Clip& operator=(const Clip&) = delete;

  const ClipDef& def() const { return *def_; }
  const std::string& name() const { return name_; }
  Clip* parent() const { return parent_; }
  Stage* stage() const { return stage_; }
  Clip& root();
  // False once the clip has been removed from the tree: calls on it do nothing.
  bool attached() const { return attached_; }

  // Timeline.
  int currentFrame() const { return frame_; }
  int totalFrames() const { return def_->frames; }
  bool isPlaying() const { return playing_; }
  // The label of the nearest labelled frame at or before the playhead ("" if none).
  std::string currentLabel() const;
  // The scene the playhead is in ("" before the first named scene).
  std::string currentScene() const;
  // The frame number of a label or scene name; an unknown one is a programming error.
  int frameOf(const std::string& label) const { return def_->frameOfLabel(label); }
  void play();
  void stop();
  void gotoAndStop(int frame);
  void gotoAndPlay(int frame);
  void gotoAndStop(const std::string& label);
  void gotoAndPlay(const std::string& label);
  // Frame `frame` counted within scene `scene` (frame 1 is the scene's first frame).
  void gotoAndStop(int frame, const std::string& scene);
  void gotoAndPlay(int frame, const std::string& scene);

  // Children, bottom first.
  const std::vector<std::shared_ptr<Clip>>& children() const { return children_; }
  // The topmost child of that name.
  Clip* child(const std::string& name) const;
  // Steps down a dotted path of instance names from this clip ("s.h").
  Clip* path(const std::string& dotted) const;
  // The topmost clip of that name anywhere below this one (visible ones first).
  Clip* findDeep(const std::string& name, bool visibleOnly) const;
  // This clip or its nearest ancestor made from the symbol `symbol`: how a
  // button's handler finds the screen it belongs to, whatever lies between.
  Clip* ancestor(const std::string& symbol);
  const Clip* ancestor(const std::string& symbol) const;
  // Places a child by code, above the timeline's children; it stays until removed.
  Clip* addChild(const std::string& name, ClipDefPtr def, double x = 0, double y = 0);
  // Detaches this clip from its parent now; it is released at the end of the tick.
  void remove();

  // Display properties, relative to the parent.
  double x = 0;
  double y = 0;
  double scaleX = 1;
  double scaleY = 1;
  double alpha = 1;
  bool visible = true;
  // False for a greyed control: a tap still reaches it (its handler refuses),
  // but the arrow keys pass it by.
  bool enabled = true;
  // The text of a text field.
  std::string text;
  // Small typed fields a screen keeps on its own clips.
  std::map<std::string, double> vars;
  double var(const std::string& key, double fallback = 0) const;
  // Text fields a screen keeps on its own clips (a line chosen in a dialogue).
  std::map<std::string, std::string> texts;

  // Visible here and in every ancestor.
  bool shownOnStage() const;
  // The clip's own art extent together with its visible children, in stage coordinates.
  std::optional<Rect> stageBounds() const;
  Point localToStage(Point p) const;
  Point stageToLocal(Point p) const;
  // True while a finger that went down on this clip (or on a child) is still
  // down and over it: the pressed look of a button.
  bool pressed() const;

  // Listeners are keyed by handler name: attaching a name that is already
  // attached to the same event of this clip adds nothing. An EnterFrame
  // listener first runs on the tick after the one in which it was attached.
  void on(EventKind kind, const std::string& handler, Handler fn);
  void off(EventKind kind, const std::string& handler);
  bool hasListener(EventKind kind, const std::string& handler) const;
  bool listens(EventKind kind) const;

  // Drags this clip with the finger whose press is being delivered (else the
  // finger down longest), its position clamped to `bounds` (parent
  // coordinates); width 0 drags vertically only.
  void startDrag(const Rect& bounds);
  void stopDrag();

 private:
  friend class Stage;
  struct Listener {
    EventKind kind;
    std::string handler;
    Handler fn;
    uint64_t addedTick;
  };

  void enterFrame(int frame);
  void reconcileChildren();
  void gotoFrame(int frame, bool play);
  std::shared_ptr<Clip> makeChild(const Placement& p, int placementIndex);
  void insertTimelineChild(std::shared_ptr<Clip> c);
  // byTimeline: the timeline removed it; otherwise code did, and the
  // timeline does not place it again until its placement has ended.
  void detach(bool byTimeline = false);
  void collectAll(std::vector<std::weak_ptr<Clip>>& out);
  std::optional<Rect> localBounds() const;

  ClipDefPtr def_;
  std::string name_;
  Stage* stage_;
  Clip* parent_ = nullptr;
  bool attached_ = true;
  std::vector<std::shared_ptr<Clip>> children_;
  int placementIndex_ = -1;  // -1: placed by code
  int frame_ = 1;
  bool playing_ = true;
  bool scriptPending_ = false;
  int scriptDepth_ = 0;
  std::optional<int> deferredGoto_;
  uint64_t bornTick_ = 0;
  bool initialised_ = false;  // its first script pass has visited it
  std::vector<Listener> listeners_;
  std::vector<int> removedPlacements_;  // timeline children that code removed
};

}  // namespace v2
