#include "shortmethod/short_measurement_grid.h"

namespace shortmethod {

void ShortMeasurementGrid::clear(const ShortCounts& counts) {
  for (int p = 1; p <= counts.parts; ++p)
    for (int o = 1; o <= counts.operators; ++o) cell(p, o).clear();
}

}  // namespace shortmethod
