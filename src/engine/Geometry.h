/*
 * Plain values for the canvas: points, rectangles and colours, and the blends between them.
 * Results depend on the arguments alone, so no state is shared and calls need no order. A
 * rectangle without area is an ordinary value here, and Intersection, Union and Empty agree on
 * what it means. Along picks the Mix that suits the type of its stops.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>

namespace vm {

/// A point or a size on the canvas. y grows downward.
struct Vec2 {
  float x = 0, y = 0;

  Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  bool operator==(const Vec2&) const = default;
};

constexpr Vec2 kCanvas{720, 1280};

/// An upright rectangle, by its top left corner and size.
struct Rect {
  float x = 0, y = 0, w = 0, h = 0;

  static Rect Around(Vec2 centre, Vec2 size) {
    return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
  }
  Vec2 Corner() const { return {x, y}; }
  Vec2 Size() const { return {w, h}; }
  Vec2 Centre() const { return {x + w / 2, y + h / 2}; }
  bool Empty() const { return w <= 0 || h <= 0; }
  // Left and top edges count, right and bottom don't, so of two boxes that touch at x = 10 only
  // the right one holds a point there.
  bool Contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
  // Shared edges are allowed here, so a rectangle contains itself.
  bool Contains(const Rect& r) const {
    return r.x >= x && r.y >= y && r.x + r.w <= x + w && r.y + r.h <= y + h;
  }
  Rect Grown(float by) const { return {x - by, y - by, w + 2 * by, h + 2 * by}; }
  // Without overlap the size turns negative, which Empty reports: spans 0 to 10 and 15 to 20 give
  // a width of -5.
  Rect Intersection(const Rect& other) const {
    const float left = std::max(x, other.x), top = std::max(y, other.y);
    return {left, top, std::min(x + w, other.x + other.w) - left, std::min(y + h, other.y + other.h) - top};
  }
  Rect Union(const Rect& other) const {
    // An empty side is ignored, so a default Rect can start a running union without pulling it to
    // the origin.
    if (Empty() || other.Empty()) return Empty() ? other : *this;
    const float left = std::min(x, other.x), top = std::min(y, other.y);
    return {left, top, std::max(x + w, other.x + other.w) - left, std::max(y + h, other.y + other.h) - top};
  }
  bool operator==(const Rect&) const = default;
};

constexpr Rect kCanvasRect{0, 0, kCanvas.x, kCanvas.y};

/// A colour with straight alpha. The default is white, which as a tint changes nothing.
struct Color {
  uint8_t r = 255, g = 255, b = 255, a = 255;

  /// From parts between 0 and 1.
  static constexpr Color Of(float r, float g, float b, float a = 1) {
    return {Byte(r), Byte(g), Byte(b), Byte(a)};
  }
  constexpr Color Faded(float alpha) const { return {r, g, b, Byte(a / 255.0f * alpha)}; }
  constexpr Color operator*(Color tint) const {
    // The product is an int, so it can't overflow. A tint part of 255 keeps the value exactly;
    // others round down, as 128 by 128 gives 64.
    const auto times = [](int p, int q) { return static_cast<uint8_t>(p * q / 255); };
    return {times(r, tint.r), times(g, tint.g), times(b, tint.b), times(a, tint.a)};
  }
  bool operator==(const Color&) const = default;

 private:
  static constexpr uint8_t Byte(float part) {
    // Adding a half rounds to the nearest step: 0.5 becomes 128.
    return static_cast<uint8_t>(std::clamp(part, 0.0f, 1.0f) * 255 + 0.5f);
  }
};

constexpr Color kWhite{}, kClear{0, 0, 0, 0};

constexpr float Mix(float from, float to, float t) { return from + (to - from) * t; }
inline Vec2 Mix(Vec2 from, Vec2 to, float t) { return from + (to - from) * t; }
constexpr Color Mix(Color from, Color to, float t) {
  // Parts are blended separately, so a mix towards kClear darkens as well as fades.
  const auto part = [t](int p, int q) { return Mix(p / 255.0f, q / 255.0f, t); };
  return Color::Of(part(from.r, to.r), part(from.g, to.g), part(from.b, to.b), part(from.a, to.a));
}

/// The value at `t`, from 0 to 1, along evenly spaced stops.
template <class Stops>
auto Along(const Stops& stops, float t) {
  // Needs at least one stop. With three stops, 0.75 lands at 1.5, halfway from the second to the
  // third; at 1 the last stop is mixed with itself.
  const float place = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(stops.size() - 1);
  const auto index = static_cast<size_t>(place);
  return Mix(stops[index], stops[std::min(index + 1, stops.size() - 1)], place - static_cast<float>(index));
}

/// Repeatable noise in [0, 1), for looks that must not draw on the game's generator.
constexpr float Noise(uint32_t seed, uint32_t index) {
  uint32_t bits = seed * 0x9e3779b9u + index * 0x85ebca6bu + 0x1234567u;
  bits = (bits ^ (bits >> 16)) * 0x7feb352du;
  bits = (bits ^ (bits >> 15)) * 0x846ca68bu;
  // Only the top 24 bits are kept: a float holds them exactly, so the result can't round up to 1.
  return static_cast<float>((bits ^ (bits >> 16)) >> 8) / (1 << 24);
}

}  // namespace vm
