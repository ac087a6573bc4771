#pragma once

// How long a game may be, in holes.
namespace GameLimits {
inline constexpr int defaultHoles = 9;
inline constexpr int minHoles = 1;
inline constexpr int maxHoles = 36;
} // namespace GameLimits
