#pragma once

namespace vm {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InQuint,
  OutQuint,
  InOutSine,
  InBack,
  OutBack,
  OutBounce,
};

/// How far along a movement is when `t` of its time, from 0 to 1, has passed.
float Eased(Ease ease, float t);

}  // namespace vm
