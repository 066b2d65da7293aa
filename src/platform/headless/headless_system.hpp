#pragma once

#include <string>
#include <vector>

#include "platform/system.hpp"

namespace v2 {

// The device services of a headless run: nothing leaves the process; every
// call is recorded so that tests and scripts can see it.
class HeadlessSystem : public System {
 public:
  void openUrl(const std::string& url) override { urls.push_back(url); }
  void quit() override {
    ++quitCalls;
    quit_ = true;
  }
  bool quitRequested() const override { return quit_; }
  void collectMemory() override { ++collections; }

  std::vector<std::string> urls;
  int quitCalls = 0;
  int collections = 0;

 private:
  bool quit_ = false;
};

}  // namespace v2
