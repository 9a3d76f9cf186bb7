// Writes a gage lab for the lab overview's measurements:
//
//   lab_fixture DATA_DIR GAGES STUDIES
//
// GAGES gages across the study programs, STUDIES studies each, every study
// imported as msr-report imports one.

#include <cstdio>
#include <cstdlib>
#include <exception>

#include "bench/lab_data.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: lab_fixture DATA_DIR GAGES STUDIES\n");
    return 2;
  }
  const int gages = std::atoi(argv[2]), studies = std::atoi(argv[3]);
  if (gages < 1 || studies < 1 || studies > 999) {
    std::fprintf(stderr, "lab_fixture: 1 or more gages, 1 to 999 studies\n");
    return 2;
  }
  try {
    labdata::writeLab(argv[1], gages, studies);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "lab_fixture: %s\n", e.what());
    return 1;
  }
  return 0;
}
