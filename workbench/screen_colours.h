#pragma once
// The colours of every screen, by role. Drawing code names what it draws (the
// screen body, the frame, a title, a warning box ...); the table below gives
// each role its pair in the two schemes, and DisplayMode picks the scheme at
// start-up: "M" monochrome, anything else colour, "C" also with box shadows.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "console/screen.h"

namespace workbench {

enum class ColourRole {
  Normal,    // screen body (the clear-screen colour), option menu texts, field values and labels
  Frame,     // frame lines, title and information bands, row 25, the InfoLine
  Title,     // screen titles, "NEW"/"EDIT" and the StatusWord
  Box,       // warning and notice boxes
  Shadow,    // the shadow of a box
  Reversed,  // a highlighted row: the normal pair exchanged
  Plain,     // the screen a program leaves behind when it ends
};
inline constexpr std::size_t kColourRoles = static_cast<std::size_t>(ColourRole::Plain) + 1;

struct ColourPair {
  int fg = 7, bg = 0;
  bool operator==(const ColourPair&) const = default;
};

// One row per role, in the order of ColourRole. A role without a pair in a
// scheme leaves the colours as they are set (boxes in monochrome).
struct RoleColours {
  ColourRole role;
  std::optional<ColourPair> colour, monochrome;
};
inline constexpr std::array<RoleColours, kColourRoles> kColourTable{{
    {ColourRole::Normal, ColourPair{15, 9}, ColourPair{7, 0}},
    {ColourRole::Frame, ColourPair{10, 0}, ColourPair{7, 0}},
    {ColourRole::Title, ColourPair{15, 0}, ColourPair{7, 0}},
    {ColourRole::Box, ColourPair{14, 4}, std::nullopt},
    {ColourRole::Shadow, ColourPair{7, 0}, ColourPair{7, 0}},
    {ColourRole::Reversed, ColourPair{9, 15}, ColourPair{0, 7}},
    {ColourRole::Plain, ColourPair{7, 0}, ColourPair{7, 0}},
}};

struct ScreenColours {
  bool monochrome = false;  // DisplayMode "M"
  bool shadows = false;     // DisplayMode "C"

  // The pair of a role in this scheme; none where the role keeps what is set.
  std::optional<ColourPair> pair(ColourRole role) const {
    const RoleColours& row = kColourTable[static_cast<std::size_t>(role)];
    return monochrome ? row.monochrome : row.colour;
  }
  void set(console::Screen& s, ColourRole role) const {
    if (const auto p = pair(role)) s.setColour(p->fg, p->bg);
  }

  void normal(console::Screen& s) const { set(s, ColourRole::Normal); }
  void frame(console::Screen& s) const { set(s, ColourRole::Frame); }
  void title(console::Screen& s) const { set(s, ColourRole::Title); }
  void box(console::Screen& s) const { set(s, ColourRole::Box); }
  void shadow(console::Screen& s) const { set(s, ColourRole::Shadow); }
  void reversed(console::Screen& s) const { set(s, ColourRole::Reversed); }
  void plain(console::Screen& s) const { set(s, ColourRole::Plain); }
};

ScreenColours screenColoursFor(std::string_view displayMode);

}  // namespace workbench
