#include "methodkit/range_constants.h"

namespace methodkit {

// clang-format off
const std::array<D2StarRow, kD2StarRows> kD2StarTable = {{
    //  m=2    3      4      5      6      7      8      9      10     11     12     13     14     15
    {1.41f, 1.91f, 2.24f, 2.48f, 2.67f, 2.83f, 2.96f, 3.08f, 3.18f, 3.27f, 3.35f, 3.42f, 3.49f, 3.55f},  // g = 1
    {1.28f, 1.81f, 2.15f, 2.40f, 2.60f, 2.77f, 2.91f, 3.02f, 3.13f, 3.22f, 3.30f, 3.38f, 3.45f, 3.51f},  // g = 2
    {1.23f, 1.77f, 2.12f, 2.38f, 2.58f, 2.75f, 2.89f, 3.01f, 3.11f, 3.21f, 3.29f, 3.37f, 3.43f, 3.50f},  // g = 3
    {1.21f, 1.75f, 2.11f, 2.37f, 2.57f, 2.74f, 2.88f, 3.00f, 3.10f, 3.20f, 3.28f, 3.36f, 3.43f, 3.49f},  // g = 4
    {1.19f, 1.74f, 2.10f, 2.36f, 2.56f, 2.73f, 2.87f, 2.99f, 3.10f, 3.19f, 3.28f, 3.35f, 3.42f, 3.49f},  // g = 5
    {1.18f, 1.73f, 2.09f, 2.35f, 2.56f, 2.73f, 2.87f, 2.99f, 3.10f, 3.19f, 3.27f, 3.35f, 3.42f, 3.49f},  // g = 6
    {1.17f, 1.73f, 2.09f, 2.35f, 2.55f, 2.72f, 2.87f, 2.99f, 3.10f, 3.19f, 3.27f, 3.35f, 3.42f, 3.48f},  // g = 7
    {1.17f, 1.72f, 2.08f, 2.35f, 2.55f, 2.72f, 2.87f, 2.98f, 3.09f, 3.19f, 3.27f, 3.35f, 3.42f, 3.48f},  // g = 8
    {1.16f, 1.72f, 2.08f, 2.34f, 2.55f, 2.72f, 2.86f, 2.98f, 3.09f, 3.18f, 3.27f, 3.35f, 3.42f, 3.48f},  // g = 9
    {1.16f, 1.72f, 2.08f, 2.34f, 2.55f, 2.72f, 2.86f, 2.98f, 3.09f, 3.18f, 3.27f, 3.34f, 3.42f, 3.48f},  // g = 10
    {1.16f, 1.71f, 2.08f, 2.34f, 2.55f, 2.72f, 2.86f, 2.98f, 3.09f, 3.18f, 3.27f, 3.34f, 3.41f, 3.48f},  // g = 11
    {1.15f, 1.71f, 2.07f, 2.34f, 2.55f, 2.72f, 2.85f, 2.98f, 3.09f, 3.18f, 3.27f, 3.34f, 3.41f, 3.48f},  // g = 12
    {1.15f, 1.71f, 2.07f, 2.34f, 2.55f, 2.71f, 2.85f, 2.98f, 3.09f, 3.18f, 3.27f, 3.34f, 3.41f, 3.48f},  // g = 13
    {1.15f, 1.71f, 2.07f, 2.34f, 2.54f, 2.71f, 2.85f, 2.98f, 3.08f, 3.18f, 3.27f, 3.34f, 3.41f, 3.48f},  // g = 14
    {1.15f, 1.71f, 2.07f, 2.34f, 2.54f, 2.71f, 2.85f, 2.98f, 3.08f, 3.18f, 3.26f, 3.34f, 3.41f, 3.48f},  // g = 15
    {1.128f, 1.693f, 2.059f, 2.326f, 2.534f, 2.704f, 2.847f, 2.970f, 3.078f, 3.173f, 3.258f, 3.336f, 3.407f, 3.472f},  // g > 15
}};
// clang-format on

std::optional<float> d2Star(int subgroups, int subgroupSize) {
  if (subgroups < 1 || subgroupSize < kD2StarSmallestSize || subgroupSize > kD2StarLargestSize)
    return std::nullopt;
  const int row = subgroups > kD2StarRows - 1 ? kD2StarRows : subgroups;
  return kD2StarTable[static_cast<std::size_t>(row - 1)]
                         [static_cast<std::size_t>(subgroupSize - kD2StarSmallestSize)];
}

std::optional<float> d4Factor(int subgroupSize) {
  switch (subgroupSize) {
    case 2:
      return 3.27f;
    case 3:
      return 2.58f;
    default:
      return std::nullopt;
  }
}

}  // namespace methodkit
