#include "reports/type1_study.h"

#include <stdexcept>

#include "type1/type1_computation.h"
#include "methodkit/not_available.h"
#include "workbench/numbers.h"

namespace reports {

namespace {

std::optional<double> ifAvailable(float v) {
  if (!methodkit::available(v)) return std::nullopt;
  return v;
}

std::string optionText(double v) { return workbench::numberText(static_cast<float>(v), false); }

}  // namespace

Type1Study type1Study(const std::vector<std::string>& readings, const std::string& master,
                      const std::string& minimumSpec, const std::string& maximumSpec, const Type1Options& options) {
  const capability::Type1Results c = capability::computeType1(
      readings, {master, minimumSpec, maximumSpec, optionText(options.tolerancePercent),
                 optionText(options.spreadInDeviations), false});
  if (c.readings == 0) throw std::invalid_argument("a Type 1 study needs readings");
  Type1Study r = type1StudyOf(c);
  r.options = options;
  return r;
}

Type1Study type1StudyOf(const capability::Type1Results& c) {
  Type1Study r;
  r.options = {c.tolerancePercent, c.studyVariation};
  r.readings = c.readings;
  r.master = c.reference;
  r.average = c.mean;
  r.standardDeviation = ifAvailable(c.standardDeviation);
  r.bias = c.bias;
  r.cg = ifAvailable(c.cg);
  r.cgk = ifAvailable(c.cgk);
  r.t = ifAvailable(c.t);
  r.pValue = ifAvailable(c.p);
  r.confidenceLow = ifAvailable(c.confidenceLow);
  r.confidenceHigh = ifAvailable(c.confidenceHigh);
  r.biasSignificant = c.biasSignificant;
  return r;
}

}  // namespace reports
