#pragma once
// The studies of the attribute tests, one part to a line: the standard
// rating ("-" when there is none), then every appraiser's ratings trial by
// trial, appraiser A first; "_" is a blank rating. reference_figures.py
// holds the same studies and works out their figures on its own.

#include <sstream>
#include <string>
#include <vector>

#include "attribute/attribute_computation.h"

namespace attributetest {

// 13 parts x 3 appraisers x 3 trials, G / NG, part 13 with a blank rating.
inline const char* const kBinaryStudy = R"(
G  G G G  G G G  G G G
NG NG NG NG  NG NG NG  NG G NG
G  G G G  G NG G  G G G
NG NG NG NG  NG NG NG  NG NG NG
G  G G G  G G G  NG NG NG
NG G G G  NG NG NG  NG NG NG
G  G G G  G G G  G G G
NG NG G NG  NG NG NG  G NG NG
G  G G G  G G G  G G NG
NG NG NG NG  NG NG NG  NG NG NG
G  G G G  G G G  G G G
NG NG NG NG  G NG NG  NG NG NG
G  G _ G  G G G  G G G
)";

// 10 parts x 3 appraisers x 2 trials on the ordinal scale -2 to 2.
inline const char* const kOrdinalStudy = R"(
-2 -2 -2  -2 -1  -2 -2
-1 -1 -1  -1 -1  -2 -1
0  0 0  0 1  0 0
1  1 1  1 1  1 2
2  2 2  2 2  2 2
0  0 -1  0 0  1 0
1  1 1  2 1  1 1
-1 -1 -1  -1 -1  -1 -1
2  2 1  2 2  2 2
-2 -2 -2  -2 -2  -1 -2
)";

// 8 parts x 2 appraisers x 2 trials, three colours, no standard.
inline const char* const kNominalStudy = R"(
- RED RED  RED RED
- GRN GRN  GRN BLU
- BLU BLU  BLU BLU
- RED GRN  RED RED
- GRN GRN  GRN GRN
- BLU RED  BLU BLU
- RED RED  GRN RED
- GRN GRN  GRN GRN
)";

struct StudyFixture {
  attribute::AttributeRatings ratings;
  attribute::AttributeStudy study;
};

// The ratings of a study written as above, with its counts and scale.
inline StudyFixture fixture(const std::string& lines, int appraisers, int trials,
                            attribute::RatingScale scale = attribute::RatingScale::Binary,
                            std::string accept = "G") {
  StudyFixture f;
  std::istringstream in(lines);
  std::string line;
  int part = 0;
  bool standard = false;
  while (std::getline(in, line)) {
    std::istringstream tokens(line);
    std::string token;
    if (!(tokens >> token)) continue;
    ++part;
    standard = token != "-";
    if (standard && token != "_") f.ratings.standard(part) = token;
    for (int a = 1; a <= appraisers; ++a)
      for (int t = 1; t <= trials; ++t) {
        tokens >> token;
        f.ratings.rating(part, a, t) = token == "_" ? "" : token;
      }
  }
  f.study.counts = {appraisers, part, trials};
  f.study.scale = scale;
  f.study.acceptRating = std::move(accept);
  f.study.knownStandard = standard;
  return f;
}

}  // namespace attributetest

namespace attributetest {

inline attribute::AttributeResults compute(StudyFixture& f) {
  f.study.ratings = &f.ratings;
  return attribute::computeAttributeAgreement(f.study);
}

}  // namespace attributetest
