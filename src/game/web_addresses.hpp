#pragma once

// The outside pages the game opens in the browser.
namespace v2::web {

// The studio's social-network page (main menu, credits).
constexpr const char* kStudioSocialPage = "https://www.facebook.com/nightglassstudio";
// The prequel's page in the application store (main menu, apartment TV).
constexpr const char* kPrequelStorePage =
    "https://play.google.com/store/apps/details?id=com.nightglass.varnley";
// This game's page in the application store (rating prompt).
constexpr const char* kGameStorePage =
    "https://play.google.com/store/apps/details?id=com.nightglass.varnley2";

}  // namespace v2::web
