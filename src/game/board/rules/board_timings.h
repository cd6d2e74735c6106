#pragma once

namespace plinkora::game {

// How long the steps of a move take, in seconds.
struct BoardTimings {
  // The pause before each named step.
  float InvokeTime = 0.05f;
  // A mover's slide into its target.
  float ComposeMoveTime = 0.1f;
  // A rise of one row.
  float CubeMoveTime = 0.15f;
  float RefreshMoveTime = 0.15f;
  // The flash before a target shows its new value.
  float ComposeEffectTime = 0.1f;
  float RewardEffectTime = 0.5f;
  // The squash of a landing cube.
  float ScaleEffectTime = 0.08f;
};

inline constexpr BoardTimings kNormalTimings{};
inline constexpr BoardTimings kFastTimings{.InvokeTime = 0.03f,
                                           .ComposeMoveTime = 0.05f,
                                           .CubeMoveTime = 0.08f,
                                           .RefreshMoveTime = 0.08f,
                                           .ComposeEffectTime = 0.05f};

}  // namespace plinkora::game
