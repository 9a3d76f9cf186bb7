#include "accuracy/accuracy_figures.h"

#include "methodkit/not_available.h"
#include "methodkit/printout.h"
#include "workbench/numbers.h"

namespace accuracy {

namespace {

using R = AccuracyResults;

bool hasDigitPlaces(std::string_view mask) { return mask.find('#') != std::string_view::npos; }

std::string figureOf(double value, std::string_view dataMask) {
  if (!hasDigitPlaces(dataMask)) return workbench::numberText(static_cast<float>(value), false);
  return workbench::formatMask(value, dataMask);
}

bool isToleranceShare(int element) {
  return (element >= R::percentTolerance(1) && element <= R::percentTolerance(kMaxOperators)) ||
         element == R::kGrandPercentTolerance;
}

}  // namespace

std::string valueFigure(float v, std::string_view dataMask) {
  if (!methodkit::available(v)) return std::string(workbench::kNotAvailableText);
  return figureOf(workbench::decimalTextValue(v), dataMask);
}

std::string textValueFigure(const std::string& text, std::string_view dataMask) {
  return figureOf(workbench::valueOf(text), dataMask);
}

bool percentShown(const AccuracyResults& r, int element) {
  const float base = isToleranceShare(element) ? r[R::kTolerance] : r[R::kProcess];
  return methodkit::available(base) && methodkit::available(r[element]);
}

std::string percentFigure(const AccuracyResults& r, int element) {
  return methodkit::maskedFigure(workbench::decimalTextValue(r[element]), percentShown(r, element), kPercentMask);
}

std::string measurementItem(int i, const std::string& text, std::string_view dataMask) {
  const std::string number = workbench::formatMask(i, "##");
  return number + ") " + textValueFigure(text, dataMask);
}

}  // namespace accuracy
