#include "bench/lab_data.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>

#include "attribute/attribute_study.h"
#include "reports/study_import.h"

namespace labdata {

namespace fs = std::filesystem;
using workbench::StudyText;

namespace {

// A small generator of our own, so that the lab is the same on every
// machine and library.
class Noise {
 public:
  explicit Noise(std::uint64_t seed) : state_(seed * 6364136223846793005ULL + 1442695040888963407ULL) {}
  double uniform() {
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return (static_cast<double>(state_ >> 11) + 0.5) / 9007199254740992.0;
  }
  double normal() {
    const double u = uniform(), v = uniform();
    return std::sqrt(-2.0 * std::log(u)) * std::cos(6.283185307179586 * v);
  }

 private:
  std::uint64_t state_;
};

std::string reading(double v, int decimals = 4) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, v);
  return buffer;
}

// What a gage of the lab is like: the share of the tolerance its variation
// takes in its first study, how much that grows from study to study, and
// whether its studies have a tolerance.
struct GageKind {
  double percent;
  double drift;
  bool tolerance;
};

constexpr GageKind kKinds[] = {{4, 0, true},  {15, 0, true},     {12, 0, false}, {8, 0, true},
                               {45, 0, true}, {22, 0.06, true}, {7, 0.08, true}};

struct Study {
  std::string csv;
  reports::StudyImportOptions options;
};

using MakeStudy = Study (*)(const GageKind& kind, double percent, Noise& noise);

// The specification 4.5 to 5.5 (a tolerance of 1) where the kind has one.
void specification(Study& s, const GageKind& kind, const char* minimum = "4.5", const char* maximum = "5.5") {
  if (!kind.tolerance) return;
  s.options.texts[StudyText::MinimumSpec] = minimum;
  s.options.texts[StudyText::MaximumSpec] = maximum;
}

// Average and range: 10 parts, 3 operators, 3 trials; R&R of 5.15 standard
// deviations takes `percent` of the tolerance.
Study longStudy(const GageKind& kind, double percent, Noise& noise) {
  Study s;
  specification(s, kind);
  const double sigma = percent / 515.0, repeatability = 0.8 * sigma, reproducibility = 0.6 * sigma;
  s.csv = "part,operator,trial,reading\n";
  for (int o = 1; o <= 3; ++o) {
    const double bias = reproducibility * (o - 2) * 1.2;
    for (int p = 1; p <= 10; ++p)
      for (int t = 1; t <= 3; ++t)
        s.csv += std::to_string(p) + "," + std::string(1, static_cast<char>('A' + o - 1)) + "," + std::to_string(t) +
                 "," + reading(5.0 + 0.04 * (p - 5.5) + bias + repeatability * noise.normal()) + "\n";
  }
  return s;
}

// Range method: 5 parts, 3 operators.
Study shortStudy(const GageKind& kind, double percent, Noise& noise) {
  Study s;
  specification(s, kind);
  const double sigma = percent / 515.0;
  s.csv = "part,operator,reading\n";
  for (int p = 1; p <= 5; ++p)
    for (int o = 1; o <= 3; ++o)
      s.csv += std::to_string(p) + "," + std::string(1, static_cast<char>('A' + o - 1)) + "," +
               reading(5.0 + 0.04 * (p - 3) + sigma * noise.normal()) + "\n";
  return s;
}

// Accuracy: 10 readings of the master 5.000 off by `percent` of the tolerance.
Study accuracyStudy(const GageKind& kind, double percent, Noise& noise) {
  Study s;
  specification(s, kind);
  s.options.master = "5.000";
  s.csv = "reading\n";
  for (int i = 0; i < 10; ++i) s.csv += reading(5.0 + percent / 100.0 + 0.002 * noise.normal()) + "\n";
  return s;
}

// Linearity: masters 2 to 10, 3 trials, a bias that grows by `percent` of
// each unit of the master, over a tolerance of 1.
Study linearityStudy(const GageKind& kind, double percent, Noise& noise) {
  Study s;
  if (kind.tolerance) s.options.texts[StudyText::Tolerance] = "1.0";
  s.csv = "part,master,trial,reading\n";
  for (int p = 1; p <= 5; ++p)
    for (int t = 1; t <= 3; ++t) {
      const double master = 2.0 * p;
      s.csv += std::to_string(p) + "," + reading(master, 1) + "," + std::to_string(t) + "," +
               reading(master * (1.0 + percent / 100.0) + 0.01 + 0.002 * noise.normal()) + "\n";
    }
  return s;
}

// Type 1: 25 readings of the reference 5.000, specification 4.9 to 5.1,
// K 20 %, 6 sd: Cg = 0.04 / (6 s), and s grows with `percent`.
Study type1Study(const GageKind& kind, double percent, Noise& noise) {
  Study s;
  specification(s, kind, "4.9", "5.1");
  s.options.master = "5.000";
  const double sd = 0.04 / 6.0 / (16.0 / percent);  // 4 % gives Cg 4, 15 % about 1.07
  s.csv = "reading\n";
  for (int i = 0; i < 25; ++i) s.csv += reading(5.0 + sd * noise.normal()) + "\n";
  return s;
}

// Nested (destructive): 3 operators, 10 parts each, 2 readings a part; the
// gage R&R of 6 standard deviations takes `percent` of the tolerance.
Study nestedStudy(const GageKind& kind, double percent, Noise& noise) {
  Study s;
  specification(s, kind);
  const double sigma = percent / 600.0;
  s.csv = "operator,part,reading\n";
  for (int o = 1; o <= 3; ++o)
    for (int p = 1; p <= 10; ++p) {
      const double part = 5.0 + 0.02 * noise.normal();
      for (int r = 0; r < 2; ++r)
        s.csv += std::string(1, static_cast<char>('A' + o - 1)) + "," + std::to_string(p) + "," +
                 reading(part + sigma * noise.normal()) + "\n";
    }
  return s;
}

// Attribute agreement: 3 appraisers rate 10 parts 3 times go (G) or no-go
// (NG); a rating is wrong with a chance of `percent` / 600. With a
// tolerance, the kind's parts have a known standard.
Study attributeStudy(const GageKind& kind, double percent, Noise& noise) {
  Study s;
  s.options.texts[attribute::kAcceptRating] = "G";
  s.csv = kind.tolerance ? "part,appraiser,trial,rating,standard\n" : "part,appraiser,trial,rating\n";
  for (int a = 1; a <= 3; ++a)
    for (int p = 1; p <= 10; ++p)
      for (int t = 1; t <= 3; ++t) {
        const bool good = p % 2 == 1, wrong = noise.uniform() < percent / 600.0;
        s.csv += std::to_string(p) + "," + std::string(1, static_cast<char>('A' + a - 1)) + "," + std::to_string(t) +
                 "," + ((good != wrong) ? "G" : "NG") + (kind.tolerance ? (good ? ",G" : ",NG") : "") + "\n";
      }
  return s;
}

struct LabProgram {
  const char* code;
  const char* gageName;
  const char* gageType;
  MakeStudy make;
};

const LabProgram kPrograms[] = {
    {"AVR", "MICROMETER", "OUTSIDE 0-25 MM", longStudy},
    {"RNG", "CALIPER", "DIAL 0-150 MM", shortStudy},
    {"BIA", "HEIGHT GAGE", "DIGITAL 0-300 MM", accuracyStudy},
    {"SLP", "INDICATOR", "DIAL 0-10 MM", linearityStudy},
    {"CGK", "BORE GAGE", "3-POINT 5 MM", type1Study},
    {"ATT", "PLUG GAGE", "GO/NO-GO 10H7", attributeStudy},
    {"NST", "HARDNESS TESTER", "ROCKWELL C", nestedStudy},
};

std::string date(int study, int gage) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%02d-%02d-%04d", study % 12 + 1, gage % 28 + 1, 2020 + study / 12);
  return buffer;
}

}  // namespace

std::vector<std::string> labPrograms() {
  std::vector<std::string> codes;
  for (const LabProgram& p : kPrograms) codes.push_back(p.code);
  return codes;
}

void writeLab(const fs::path& dir, int gages, int studies) {
  fs::create_directories(dir);
  constexpr int programs = static_cast<int>(std::size(kPrograms));
  for (int g = 0; g < gages; ++g) {
    const LabProgram& program = kPrograms[g % programs];
    const int number = g / programs + 1;
    // The kinds in turn over the gages, shifted by one at each round of the
    // programs: every program has gages of every kind, and a lab of ten
    // gages has every kind.
    const GageKind& kind = kKinds[static_cast<std::size_t>(g % programs + number - 1) % std::size(kKinds)];
    char gage[40];
    std::snprintf(gage, sizeof gage, "%s-%03d", program.code, number);
    Noise noise(static_cast<std::uint64_t>(g) + 1);
    for (int s = 0; s < studies; ++s) {
      Study study = program.make(kind, kind.percent * (1.0 + kind.drift * s), noise);
      study.options.texts[StudyText::Date] = date(s, g);
      study.options.texts[StudyText::PartNumber] = "PN-" + std::to_string(100 + number);
      study.options.texts[StudyText::Characteristic] = "DIAMETER";
      if (s == 0) study.options.newGage = reports::NewGage{program.gageName, program.gageType};
      reports::importStudy(dir, program.code, gage, study.csv, "the lab's study", study.options);
    }
  }
}

}  // namespace labdata
