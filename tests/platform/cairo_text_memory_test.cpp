/*
 * Checks that text widths, advances and line wraps stay right when a CairoCanvas can answer from
 * what its FontCache remembers. Several tests compare a canvas reused over many calls with a fresh
 * one, or one kind of measurement with another, so a mixed-up entry shows as a difference. Two
 * tests drive the Remembered container directly, for key equality and for what it forgets. Tests
 * share no state: they build their own canvas or container.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/cairo/cairo_canvas.hpp"
#include "platform/cairo/cairo_frame.hpp"
#include "platform/cairo/font_cache.hpp"
#include "platform/cairo/surface_cache.hpp"
#include "platform/cairo/text_memory.hpp"

namespace v2 {
namespace {

// A canvas with fonts of its own, so what it remembers starts empty.
struct TextCanvas {
  // Members are built in declaration order, so canvas must stay declared last: it takes the other
  // three.
  TextCanvas() : frame(480, 320), canvas(frame.context(), cache, fonts) {}
  FontCache fonts;
  CairoFrame frame;
  SurfaceCache cache;
  CairoCanvas canvas;
};

TEST(TextMemory, RememberedWidthsAreTheWidthsOfTheirOwnStringFontAndSize) {
  const struct {
    std::string text;
    double size;
    Font font;
  } cases[] = {
      {"Mail", 10, Font::Sans},     {"Mail", 12, Font::Sans},     {"Mail", 10, Font::SansBold},
      {"Mail", 10, Font::Mono},     {"Mai", 10, Font::Sans},      {"caf\xc3\xa9", 9.5, Font::Serif},
      {"WWWW", 7, Font::Condensed}, {"a b c", 10.25, Font::Sans},
  };
  TextCanvas shared;
  // The second round asks again once all eight keys have been stored, so a key that ignored font
  // or size would return another case's width.
  for (int round = 0; round < 2; ++round) {
    for (const auto& c : cases) {
      TextCanvas fresh;
      EXPECT_DOUBLE_EQ(shared.canvas.measureText(c.text, c.size, c.font),
                       fresh.canvas.measureText(c.text, c.size, c.font))
          << c.text << " at " << c.size << ", round " << round;
    }
  }
  EXPECT_GE(shared.fonts.rememberedTexts(), std::size(cases));
}

TEST(TextMemory, TextThatIsNotUtf8DoesNotSpoilLaterMeasurements) {
  TextCanvas t;
  const double before = t.canvas.measureText("Inbox", 10, Font::Sans);
  EXPECT_EQ(t.canvas.measureText("In\xff", 10, Font::Sans), 0);
  EXPECT_EQ(t.canvas.measureText("\xc3", 10, Font::Sans), 0);
  EXPECT_DOUBLE_EQ(t.canvas.measureText("Inbox", 10, Font::Sans), before);
  // A string not measured before, so memory alone cannot answer it; a cairo error left by the bad
  // bytes would show here.
  EXPECT_GT(t.canvas.measureText("Inbox!", 10, Font::Sans), before);
  const std::vector<double> a = t.canvas.textAdvances("Ab\xffz", 10, Font::Sans);
  // Four bytes give five entries: one before each byte and one for the end.
  ASSERT_EQ(a.size(), 5u);
  EXPECT_GT(t.canvas.measureText("Inbox!", 10, Font::Sans), before);
}

TEST(TextMemory, SizesThatAreNotPositiveNumbersMeasureNothing) {
  TextCanvas t;
  // NaN fails every comparison, so a plain "size <= 0" test would let it through.
  for (const double size : {0.0, -3.0, std::nan("")}) {
    EXPECT_EQ(t.canvas.measureText("Inbox", size, Font::Sans), 0) << size;
    EXPECT_EQ(t.canvas.textAdvances("Inbox", size, Font::Sans), std::vector<double>(6, 0.0));
  }
  EXPECT_GT(t.canvas.measureText("Inbox", 10, Font::Sans), 0);
}

TEST(TextMemory, ANegativeZeroWidthFindsTheWrapOfZero) {
  Remembered<int> memory(4);
  memory.put({"a b", Font::Sans, 10, 0.0}, 7);
  // 0.0 and -0.0 compare equal but differ in their bits, so a hash over the raw bits would miss
  // this entry.
  const int* found = memory.find({"a b", Font::Sans, 10, -0.0});
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(*found, 7);
}

TEST(TextMemory, AdvancesInOnePassMatchTheWidthsOfEachPrefix) {
  for (const std::string s : {"SKIP TRAINING", "AV", "caf\xc3\xa9 n\xc2\xb0 9", "x"}) {
    TextCanvas t;
    const std::vector<double> a = t.canvas.textAdvances(s, 11, Font::CondensedBold);
    ASSERT_EQ(a.size(), s.size() + 1) << s;
    double atCharacter = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
      // UTF-8 continuation bytes look like 10xxxxxx. In "café" byte 4 is one, so it keeps the
      // width of "caf" measured at byte 3; cutting there would leave an invalid prefix.
      const bool starts = (static_cast<unsigned char>(s[i]) & 0xc0) != 0x80;
      if (starts) atCharacter = t.canvas.measureText(s.substr(0, i), 11, Font::CondensedBold);
      EXPECT_NEAR(a[i], atCharacter, 1e-9) << s << " byte " << i;
    }
    EXPECT_DOUBLE_EQ(a.back(), t.canvas.measureText(s, 11, Font::CondensedBold)) << s;
  }
  TextCanvas t;
  // The braces make a vector of one zero, not an empty one.
  EXPECT_EQ(t.canvas.textAdvances("", 11, Font::Sans), std::vector<double>{0});
}

TEST(TextMemory, WrapsAreRememberedPerWidthAndSize) {
  const std::string text = "Your rent is three weeks late and the landlady is not amused.";
  TextCanvas t;
  const struct {
    double width;
    // The last two cases repeat the first two, after another size came between.
    double size;
  } cases[] = {{80, 8}, {200, 8}, {80, 12}, {80, 8}, {200, 8}};
  for (const auto& c : cases) {
    TextCanvas fresh;
    const auto lines = t.canvas.wrap(text, c.width, c.size, Font::Sans);
    EXPECT_EQ(lines, fresh.canvas.wrap(text, c.width, c.size, Font::Sans))
        << c.width << " at " << c.size;
    EXPECT_GT(lines.size(), 1u);
  }
  EXPECT_NE(t.canvas.wrap(text, 80, 8, Font::Sans), t.canvas.wrap(text, 200, 8, Font::Sans));
  t.fonts.forgetText();
  EXPECT_EQ(t.fonts.rememberedTexts(), 0u);
}

TEST(TextMemory, KeepsWhatIsUsedAndForgetsTheRestWithinTwiceItsCapacity) {
  Remembered<int> memory(2);
  const TextKey everyFrame{"score", Font::Mono, 10, 0};
  memory.put(everyFrame, 1);
  for (int i = 0; i < 50; ++i) {
    memory.put({"passing " + std::to_string(i), Font::Mono, 10, 0}, i);
    // This lookup is also the use that keeps "score" remembered while the passing keys are
    // dropped.
    ASSERT_NE(memory.find(everyFrame), nullptr) << "forgotten after " << i;
    EXPECT_LE(memory.size(), 4u);
  }
  EXPECT_EQ(*memory.find(everyFrame), 1);
  EXPECT_EQ(memory.find({"passing 0", Font::Mono, 10, 0}), nullptr);
  EXPECT_EQ(memory.find({"score", Font::Mono, 11, 0}), nullptr) << "another size is another key";
}

}  // namespace
}  // namespace v2
