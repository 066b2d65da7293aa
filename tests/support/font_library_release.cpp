// The font libraries under Cairo keep what they have looked up for the life
// of the process. The suite hands it back once every test has run, so that
// the leak checker of the sanitizer build reports only what the game leaks.

#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include "platform/cairo/font_cache.hpp"

namespace v2 {
namespace {

class ReleaseFontLibraries : public ::testing::Environment {
 public:
  void TearDown() override {
    FontCache::shared().closeFonts();
    cairo_debug_reset_static_data();
    FcFini();
  }
};

[[maybe_unused]] const ::testing::Environment* const kReleaseFontLibraries =
    ::testing::AddGlobalTestEnvironment(new ReleaseFontLibraries);

}  // namespace
}  // namespace v2
