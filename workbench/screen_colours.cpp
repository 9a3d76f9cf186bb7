#include "workbench/screen_colours.h"

namespace workbench {

namespace {
constexpr bool tableInRoleOrder() {
  for (std::size_t i = 0; i < kColourRoles; ++i)
    if (static_cast<std::size_t>(kColourTable[i].role) != i) return false;
  return true;
}
static_assert(tableInRoleOrder(), "the colour table has one row per role, in the order of ColourRole");
}  // namespace

ScreenColours screenColoursFor(std::string_view displayMode) {
  ScreenColours c;
  c.monochrome = displayMode == "M";
  c.shadows = displayMode == "C";
  return c;
}

}  // namespace workbench
