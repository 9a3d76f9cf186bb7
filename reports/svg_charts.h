#pragma once
// The charts of the HTML report as inline SVG: points and lines with
// horizontal reference lines, a fitted line and its band (control charts,
// run charts, bias against reference), grouped bars, box plots and a
// histogram. Axes are labelled with round numbers; every drawn datum carries
// the class "mark", reference lines the class "limit", so a page can be
// checked for what it draws.

#include <string>

#include "methodkit/report_model.h"

namespace reports {

// The kit's report model, which the charts draw.
using namespace methodkit;

// A text as the content or an attribute value of an HTML or SVG element.
std::string htmlEscaped(const std::string& text);

// One chart as an <svg> element that scales to the width of the page; its
// figures with at least `decimals` places, those of the readings.
std::string svgChart(const Chart& chart, int decimals = 0);

// A value as the report page writes a figure: rounded once, from the value,
// to `decimals` places or to five significant digits where those show more,
// then without the zeros that end it beyond `kept` places; a zero before the
// point and no sign on zero. The exponent form ("1.2346e-08") only where the
// screens' number-to-text form writes one: below 1E-07 and from 1E+07.
std::string readableNumber(double v, int decimals = 0, int kept = 0);

// Figures of a chart's labels and tooltips: readableNumber keeping the
// decimals of the readings ("25.0000" beside "25.0030").
std::string chartNumber(double v, int decimals = 0);

// The classes of a histogram of `values`: the count of each of `classes`
// equal classes from the lowest value to the highest (the highest counted
// in the last class, a value on a boundary in the class above it); all in
// one class when the values do not spread.
std::vector<int> histogramCounts(const std::vector<double>& values, int classes);

}  // namespace reports
