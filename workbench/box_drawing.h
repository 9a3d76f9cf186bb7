#pragma once
// Code page 437 double-line box characters and the rows built from them.

#include <string>

#include "console/screen.h"

namespace workbench::box {

inline constexpr char kTopLeft = static_cast<char>(201);      // ╔
inline constexpr char kHorizontal = static_cast<char>(205);   // ═
inline constexpr char kTopRight = static_cast<char>(187);     // ╗
inline constexpr char kVertical = static_cast<char>(186);     // ║
inline constexpr char kBottomLeft = static_cast<char>(200);   // ╚
inline constexpr char kBottomRight = static_cast<char>(188);  // ╝
inline constexpr char kLeftTee = static_cast<char>(204);      // ╠
inline constexpr char kRightTee = static_cast<char>(185);     // ╣
inline constexpr char kTopTee = static_cast<char>(203);       // ╦
inline constexpr char kBottomTee = static_cast<char>(202);    // ╩
inline constexpr char kRightArrow = static_cast<char>(26);    // →
inline constexpr char kLeftArrow = static_cast<char>(27);     // ←

// left, n horizontals, right
inline std::string line(char left, int n, char right) {
  std::string s(1, left);
  s.append(static_cast<std::size_t>(n), kHorizontal);
  s.push_back(right);
  return s;
}

// The double-line border of every screen, with row 25 below it blanked, in
// the colours set.
inline void drawBorder(console::Screen& s) {
  s.printAt(25, 1, std::string(80, ' '));
  s.printAt(1, 1, line(kTopLeft, 78, kTopRight));
  s.printAt(24, 1, std::string(1, kBottomLeft) + std::string(78, kHorizontal));
  s.printAt(24, 80, std::string(1, kBottomRight));
  const std::string vertical(1, kVertical);
  for (int r = 2; r <= 23; ++r) {
    s.printAt(r, 1, vertical);
    s.printAt(r, 80, vertical);
  }
}

}  // namespace workbench::box
