#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace v2 {

// The one source of uniform random numbers in [0, 1) that game rules draw from.
class Random {
 public:
  virtual ~Random() = default;
  virtual double next() = 0;
};

// Seeded pseudo-random numbers; the same seed gives the same draws.
class SeededRandom : public Random {
 public:
  explicit SeededRandom(uint64_t seed) : engine_(seed) {}
  double next() override { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }

 private:
  std::mt19937_64 engine_;
};

// Plays back fixed draws in order, then repeats the last; for tests.
class FixedRandom : public Random {
 public:
  explicit FixedRandom(std::vector<double> draws) : draws_(std::move(draws)) {}
  double next() override {
    if (draws_.empty()) return 0.0;
    const double v = draws_[index_ < draws_.size() ? index_ : draws_.size() - 1];
    ++index_;
    return v;
  }
  void push(double v) { draws_.push_back(v); }

 private:
  std::vector<double> draws_;
  size_t index_ = 0;
};

}  // namespace v2
