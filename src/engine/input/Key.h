#pragma once

#include <cstdint>

namespace engine {

/// The letters, and the digits, follow each other in order.
enum class Key : std::uint8_t {
    None,
    // clang-format off
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Space, Shift, Escape, Enter, Backspace, Left, Right, Up, Down,
    // clang-format on
    Count
};

}  // namespace engine
