// The desktop shows the same frame whichever way it reaches the window:
// drawn straight into the window's pixels, or through a renderer that scales
// a texture into a window past the drawing cap. Run on SDL's dummy video
// driver, whose window holds its pixels in memory.
#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "platform/canvas.hpp"
#include "platform/clip_def.hpp"
#include "platform/key_value_store.hpp"
#include "platform/sdl/desktop.hpp"
#include "platform/stage.hpp"
#include "platform/system.hpp"

namespace v2 {
namespace {

constexpr uint32_t kRed = 0xff0000;
constexpr uint32_t kBlue = 0x0000ff;

// Sets an environment variable for the test's length, then puts it back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    ::setenv(name, value, 1);
  }
  ~ScopedEnv() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

uint32_t pixelAt(cairo_surface_t* png, int x, int y) {
  uint32_t v = 0;
  std::memcpy(&v,
              cairo_image_surface_get_data(png) + y * cairo_image_surface_get_stride(png) + x * 4,
              sizeof v);
  return v & 0xffffffu;
}

TEST(DesktopPresent, EveryWayToTheWindowShowsTheSameFrame) {
  // The dummy driver counts as a display when asked for by name.
  const ScopedEnv video("SDL_VIDEODRIVER", "dummy");
  const ScopedEnv audio("SDL_AUDIODRIVER", "dummy");
  const ScopedEnv display("DISPLAY", ":0");
  // No message bus: SDL's connection to one holds memory past the end of the
  // process, which the leak checker would report.
  const ScopedEnv sessionBus("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
  const ScopedEnv systemBus("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/bus");
  struct Case {
    const char* name;
    int width;
    int height;
    StageFit fit;
    int barX;  // a window pixel left of the stage (-1: none)
  };
  const Case cases[] = {
      {"into the window's pixels", 960, 640, StageFit::stretch, -1},
      {"with bars beside the stage", 1200, 640, StageFit::proportional, 100},
      // Past the 1920x1080 cap, a renderer scales the frame up.
      {"scaled by a renderer", 2400, 1600, StageFit::stretch, -1},
  };
  const std::string dir = ::testing::TempDir();
  for (const Case& k : cases) {
    const std::string shot = dir + "varnley2_present_" + std::to_string(::getpid()) + ".png";
    std::remove(shot.c_str());
    DesktopOptions options;
    options.width = k.width;
    options.height = k.height;
    options.frames = 3;
    options.screenshot = shot;
    options.dataDir = dir + "varnley2_present_data";
    std::unique_ptr<DesktopSession> session = DesktopSession::open(options);
    ASSERT_NE(session, nullptr) << k.name;
    session->startGame([&k](Stage& stage) {
      stage.setFit(k.fit);
      // Red on the stage's left half, blue on its right.
      stage.setRoot(ClipBuilder("halves")
                        .art([](Canvas& c, const Clip&) {
                          c.fillRect(0, 0, 240, 320, Color::hex(kRed));
                          c.fillRect(240, 0, 240, 320, Color::hex(kBlue));
                        })
                        .build());
    });
    ASSERT_EQ(session->runFrames(), 0) << k.name;
    session.reset();

    cairo_surface_t* png = cairo_image_surface_create_from_png(shot.c_str());
    ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS) << k.name;
    ASSERT_EQ(cairo_image_surface_get_width(png), k.width) << k.name;
    ASSERT_EQ(cairo_image_surface_get_height(png), k.height) << k.name;
    const int mid = k.height / 2;
    const int left = k.barX < 0 ? 0 : k.width / 2 - (k.height * 3 / 2) / 2;
    EXPECT_EQ(pixelAt(png, left + 5, mid), kRed) << k.name;
    EXPECT_EQ(pixelAt(png, k.width / 2 - 5, mid), kRed) << k.name;
    EXPECT_EQ(pixelAt(png, k.width / 2 + 5, mid), kBlue) << k.name;
    EXPECT_EQ(pixelAt(png, k.width - left - 5, mid), kBlue) << k.name;
    if (k.barX >= 0) {
      EXPECT_EQ(pixelAt(png, k.barX, mid), 0u) << k.name;
      EXPECT_EQ(pixelAt(png, k.width - k.barX, mid), 0u) << k.name;
    }
    cairo_surface_destroy(png);
    std::remove(shot.c_str());
  }
}

}  // namespace
}  // namespace v2
