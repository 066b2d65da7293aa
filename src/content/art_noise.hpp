#pragma once

#include <cstdint>

namespace v2::art {

// Deterministic noise for the drawings: the same picture every run and every
// frame (window patterns, stars, grain), from a seed and an index.
inline uint32_t hash32(uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352du;
  x ^= x >> 15;
  x *= 0x846ca68bu;
  x ^= x >> 16;
  return x;
}

// A value in [0, 1).
inline double noise(uint32_t seed, uint32_t i) {
  return static_cast<double>(hash32(seed * 0x9e3779b9u + i)) / 4294967296.0;
}

// A value in [0, 1) from the low 24 bits of the same hash: another sequence
// than noise(), for the pictures drawn with it.
inline double noise24(uint32_t seed, uint32_t i) {
  return static_cast<double>(hash32(seed * 0x9e3779b9u + i) & 0xffffff) / 16777216.0;
}

// A value in [0, 1] from one index alone: the integer hash the city's rooms
// draw their brick, plank and velvet grain with.
inline double noise(uint32_t n) {
  n = (n << 13) ^ n;
  return static_cast<double>((n * (n * n * 15731u + 789221u) + 1376312589u) & 0x7fffffffu) /
         2147483647.0;
}

}  // namespace v2::art
