#pragma once

#include <optional>

#include "engine/Geometry.h"

namespace vm {

class Attributes;

enum class Align : uint8_t { Start, Centre, End };

/// Where a node wants to be along one axis of its parent. With no size it stretches; with only a size it is
/// centred.
struct Span {
  std::optional<float> before, size, after;
  bool fitsContent = false;
};

/// How a node places its children.
struct Layout {
  enum class Kind : uint8_t { Free, Row, Column, Grid };

  static Layout Read(Attributes& attributes, Kind kind);

  Kind kind = Kind::Free;
  Align align = Align::Start;  // Along a row or column, and of a grid's last row.
  bool squeeze = false;        // Children that don't fit overlap, like a hand of cards.
  bool shrink = false;         // Children of a row that don't fit are made smaller, all alike, and take as
                               // many rows as keeps them largest; none lies on another.
  int columns = 1;
  float gap = 0;
  Vec2 pad;
  Vec2 barLane;  // Kept clear of children, beyond `pad`, for a scroll bar: so wide at the right, so high
                 // below.
};

}  // namespace vm
