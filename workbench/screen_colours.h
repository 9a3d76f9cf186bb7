#pragma once
// The colour pairs of every screen, set at start-up from DisplayMode:
// normal 15 on 9, frame 10 on 0, title 15 on 0; all 7 on 0 for "M".
// Warning and notice boxes are 14 on 4 (unchanged in monochrome), with a
// 7-on-0 shadow when DisplayMode is "C".

#include <string_view>

#include "console/screen.h"

namespace workbench {

struct ScreenColours {
  int normalFg = 15, normalBg = 9;
  int frameFg = 10, frameBg = 0;
  int titleFg = 15, titleBg = 0;
  bool monochrome = false;  // DisplayMode "M"
  bool shadows = false;     // DisplayMode "C"

  void normal(console::Screen& s) const { s.setColour(normalFg, normalBg); }
  void frame(console::Screen& s) const { s.setColour(frameFg, frameBg); }
  void title(console::Screen& s) const { s.setColour(titleFg, titleBg); }
  // The warning and notice box colours; monochrome keeps what is set.
  void box(console::Screen& s) const {
    if (!monochrome) s.setColour(14, 4);
  }
  void shadow(console::Screen& s) const { s.setColour(7, 0); }
};

ScreenColours screenColoursFor(std::string_view displayMode);

}  // namespace workbench
