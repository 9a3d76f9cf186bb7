#include "workbench/screen_colours.h"

namespace workbench {

ScreenColours screenColoursFor(std::string_view displayMode) {
  ScreenColours c;
  if (displayMode == "M") {
    c.normalFg = c.frameFg = c.titleFg = 7;
    c.normalBg = c.frameBg = c.titleBg = 0;
    c.monochrome = true;
  }
  c.shadows = displayMode == "C";
  return c;
}

}  // namespace workbench
