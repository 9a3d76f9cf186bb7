#pragma once
// Code page 437 double-line box characters and the rows built from them.

#include <string>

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

}  // namespace workbench::box
