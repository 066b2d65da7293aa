#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/canvas.hpp"

namespace v2 {

// A canvas that paints nothing: it folds every drawing call and its arguments
// into a 64-bit digest of the frame. Two frames with equal digests issue the
// same drawing calls in the same order, so they paint the same pixels; a
// frame whose digest equals the last one need not be drawn again.
//
// A cached layer contributes its key, its area and the transform it is
// painted under, never its drawing: the key is what names its look. Text is
// measured on `measure` (the real canvas, or anything that measures the same),
// so layouts that depend on text widths follow the same path as when drawn.
class SignatureCanvas : public Canvas {
 public:
  explicit SignatureCanvas(Canvas& measure) : measure_(measure) {}

  uint64_t value() const;

  void save() override;
  void restore() override;
  void translate(double x, double y) override;
  void scale(double sx, double sy) override;
  void rotate(double radians) override;

  void beginPath() override;
  void moveTo(double x, double y) override;
  void lineTo(double x, double y) override;
  void curveTo(double x1, double y1, double x2, double y2, double x3, double y3) override;
  void arc(double cx, double cy, double r, double a0, double a1) override;
  void closePath() override;
  void rect(double x, double y, double w, double h) override;

  void fill(const Color& color, bool evenOdd = false) override;
  void fill(const Gradient& gradient, bool evenOdd = false) override;
  void stroke(const Color& color, double width) override;
  void clip(bool evenOdd = false) override;

  void beginLayer() override;
  void endLayer(double alpha) override;

  void text(const std::string& s, double x, double y, double size, Font font, const Color& color,
            Align align = Align::Left) override;
  double measureText(const std::string& s, double size, Font font) override;

  void cached(const std::string& key, const Rect& area,
              const std::function<void(Canvas&)>& draw) override;

 private:
  // One tag a call, so that calls with the same arguments in a different
  // order, or a call moved from one argument list to another, differ.
  enum class Op : uint64_t {
    Save = 1,
    Restore,
    Translate,
    Scale,
    Rotate,
    BeginPath,
    MoveTo,
    LineTo,
    CurveTo,
    Arc,
    ClosePath,
    Rect,
    Fill,
    FillGradient,
    Stroke,
    Clip,
    BeginLayer,
    EndLayer,
    Text,
    Cached,
  };
  void op(Op o) { word(static_cast<uint64_t>(o)); }
  void word(uint64_t w);
  void number(double d);
  void color(const Color& c);
  void string(const std::string& s);

  Canvas& measure_;
  uint64_t hash_ = 0x6a09e667f3bcc908ull;
  uint64_t count_ = 0;
};

// Decides, frame after frame, whether the picture on the screen must be drawn
// again: only when the frame's digest differs from that of the picture shown,
// when the screen lost its picture, or when the last one drawn was not whole.
class FrameGate {
 public:
  bool needsDrawing(uint64_t digest) const { return lost_ || !shown_ || *shown_ != digest; }
  // The frame of `digest` was drawn; `whole` when it was complete and shown.
  // A frame left incomplete is not on the screen: the next one is drawn.
  void drawn(uint64_t digest, bool whole) {
    if (whole) shown_ = digest;
    lost_ = !whole;
  }
  // The screen no longer holds the picture (a new size, an exposed window).
  void lose() { lost_ = true; }

 private:
  std::optional<uint64_t> shown_;
  bool lost_ = false;
};

}  // namespace v2
