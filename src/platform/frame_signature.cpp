/*
 * Reduces a stream of canvas calls to one number. A drawing call feeds its tag and then its
 * arguments to word, which mixes them into hash_ and counts them, and value combines the two at
 * the end. Both start afresh only in a new object, so each frame to be compared needs its own
 * SignatureCanvas.
 */
#include "platform/frame_signature.hpp"

#include <bit>
#include <string_view>

namespace v2 {

namespace {

__extension__ typedef unsigned __int128 Wide;

// One full 64x64 multiply folded to 64 bits: every input bit reaches every
// output bit, so nearby values (a clip moved by a hundredth) do not cancel.
uint64_t fold(uint64_t a, uint64_t b) {
  // Widening a before the multiply keeps the upper half of the product. For 2^63 times 4 the
  // product is 2^65: the low half is 0, the high half 2, and the result 2.
  const Wide p = static_cast<Wide>(a) * b;
  return static_cast<uint64_t>(p) ^ static_cast<uint64_t>(p >> 64);
}

constexpr uint64_t kMul = 0x9e3779b97f4a7c15ull;
constexpr uint64_t kEnd = 0xbf58476d1ce4e5b9ull;

}  // namespace

void SignatureCanvas::word(uint64_t w) {
  // The previous hash is part of every step, so the order of the words matters as well as their
  // values.
  hash_ = fold(hash_ ^ w, kMul);
  ++count_;
}

void SignatureCanvas::number(double d) {
  // -0 and 0 paint alike; every other value is taken bit for bit.
  word(d == 0 ? 0 : std::bit_cast<uint64_t>(d));
}

void SignatureCanvas::color(const Color& c) {
  number(c.r);
  number(c.g);
  number(c.b);
  number(c.a);
}

void SignatureCanvas::string(const std::string& s) {
  // A text adds two words whatever its length. std::hash is only promised to repeat within one run
  // of the program, so digests are not for storing or comparing between runs.
  word(s.size());
  word(std::hash<std::string_view>{}(s));
}

uint64_t SignatureCanvas::value() const {
  // Works on a copy of the state, so it can be asked for midway and drawing calls can still
  // follow.
  return fold(hash_ ^ count_, kEnd);
}

void SignatureCanvas::save() {
  op(Op::Save);
}
void SignatureCanvas::restore() {
  op(Op::Restore);
}
void SignatureCanvas::translate(double x, double y) {
  op(Op::Translate);
  number(x);
  number(y);
}
void SignatureCanvas::scale(double sx, double sy) {
  op(Op::Scale);
  number(sx);
  number(sy);
}
void SignatureCanvas::rotate(double radians) {
  op(Op::Rotate);
  number(radians);
}

void SignatureCanvas::beginPath() {
  op(Op::BeginPath);
}
void SignatureCanvas::moveTo(double x, double y) {
  op(Op::MoveTo);
  number(x);
  number(y);
}
void SignatureCanvas::lineTo(double x, double y) {
  op(Op::LineTo);
  number(x);
  number(y);
}
void SignatureCanvas::curveTo(double x1, double y1, double x2, double y2, double x3, double y3) {
  op(Op::CurveTo);
  for (double d : {x1, y1, x2, y2, x3, y3}) number(d);
}
void SignatureCanvas::arc(double cx, double cy, double r, double a0, double a1) {
  op(Op::Arc);
  for (double d : {cx, cy, r, a0, a1}) number(d);
}
void SignatureCanvas::closePath() {
  op(Op::ClosePath);
}
void SignatureCanvas::rect(double x, double y, double w, double h) {
  op(Op::Rect);
  for (double d : {x, y, w, h}) number(d);
}

void SignatureCanvas::fill(const Color& c, bool evenOdd) {
  op(Op::Fill);
  color(c);
  word(evenOdd);
}

void SignatureCanvas::fill(const Gradient& g, bool evenOdd) {
  op(Op::FillGradient);
  word(g.radial);
  for (double d : {g.x0, g.y0, g.r0, g.x1, g.y1, g.r1}) number(d);
  // The count goes in ahead of the stops, so that lists of different lengths are told apart from
  // the start.
  word(g.stops.size());
  for (const GradientStop& s : g.stops) {
    number(s.offset);
    color(s.color);
  }
  word(evenOdd);
}

void SignatureCanvas::stroke(const Color& c, double width) {
  op(Op::Stroke);
  color(c);
  number(width);
}

void SignatureCanvas::clip(bool evenOdd) {
  op(Op::Clip);
  word(evenOdd);
}

void SignatureCanvas::beginLayer() {
  op(Op::BeginLayer);
}
void SignatureCanvas::endLayer(double alpha) {
  op(Op::EndLayer);
  number(alpha);
}

void SignatureCanvas::text(const std::string& s, double x, double y, double size, Font font,
                           const Color& c, Align align) {
  op(Op::Text);
  string(s);
  for (double d : {x, y, size}) number(d);
  word(static_cast<uint64_t>(font));
  color(c);
  word(static_cast<uint64_t>(align));
}

double SignatureCanvas::measureText(const std::string& s, double size, Font font) {
  // Adds nothing to the digest, because measuring paints nothing; a width counts only through the
  // drawing calls that use it.
  return measure_.measureText(s, size, font);
}

void SignatureCanvas::cached(const std::string& key, const Rect& area,
                             const std::function<void(Canvas&)>&) {
  // The drawing function is not run, so a changed look must come with a changed key.
  op(Op::Cached);
  string(key);
  for (double d : {area.x, area.y, area.width, area.height}) number(d);
}

}  // namespace v2
