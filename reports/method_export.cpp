#include "reports/method_export.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "accuracy/accuracy_program.h"
#include "linearity/linearity_program.h"
#include "longmethod/long_method_program.h"
#include "shortmethod/short_method_program.h"
#include "reports/report_error.h"
#include "workbench/numbers.h"

namespace reports {

namespace {

ProgramFiles filesOf(const workbench::StudyProgramDescription& p) {
  return {p.libraryName, p.filePrefix, p.libraryKeepsGageMark, &p.studyHeader};
}

// A method of the tool from its program's description: the program's name
// from the program table ("MSR-AVR") and its code, what follows the dash.
MethodExport exportOf(const workbench::StudyProgramDescription& p, std::string method,
                      StudyReport (*build)(const StudyFile&, const GageInfo&, const ExportOptions&)) {
  const std::string& name = p.programName;
  return {name.substr(name.find('-') + 1), name, std::move(method), filesOf(p), build};
}

std::string upper(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

const std::vector<MethodExport>& methodExports() {
  static const std::vector<MethodExport> methods = {
      exportOf(longmethod::longMethodProgram(),
               "Gage repeatability and reproducibility, average and range (long) method", longMethodReport),
      exportOf(shortmethod::shortMethodProgram(), "Gage repeatability and reproducibility, range (short) method",
               shortMethodReport),
      exportOf(accuracy::accuracyProgram(), "Gage accuracy against a master measurement", accuracyReport),
      exportOf(linearity::linearityProgram(), "Gage linearity over the operating range, by a least-squares line",
               linearityReport),
  };
  return methods;
}

const MethodExport& methodExport(std::string_view code) {
  std::string known;
  for (const MethodExport& m : methodExports()) {
    if (m.code == upper(code)) return m;
    known += (known.empty() ? "" : ", ") + m.code;
  }
  throw ReportError("unknown program " + std::string(code) + " (one of " + known + ")");
}

std::string shown(float v) { return workbench::isNotAvailable(v) ? "N/A" : workbench::numberText(v, false); }

std::string sevenDigits(double v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.7g", v);
  return buffer;
}

Figure figureOf(std::string name, float value, std::string note) {
  if (workbench::isNotAvailable(value)) return {std::move(name), std::nullopt, "N/A", std::move(note)};
  return {std::move(name), figureValue(value), workbench::numberText(value, false), std::move(note)};
}

Figure textFigure(std::string name, std::string text, std::string note) {
  return {std::move(name), std::nullopt, std::move(text), std::move(note)};
}

std::string trimmedText(std::string_view s) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return std::string(s);
}

void requireDataRecords(const StudyFile& study, std::size_t records) {
  if (study.dataRecords.size() < records)
    throw ReportError("study " + std::to_string(study.study.number) + " has no data");
}

int countIn(const StudyFile& study, workbench::StudyText text, int minimum, int maximum) {
  return std::clamp(workbench::countOfText(study.text(text)), minimum, maximum);
}

StudyReport reportShell(const MethodExport& method, const StudyFile& study, const GageInfo& gage,
                        const std::vector<std::pair<std::string, workbench::StudyText>>& methodTexts) {
  using workbench::StudyText;
  std::vector<std::pair<std::string, StudyText>> texts = {{"Study Date", StudyText::Date},
                                                          {"Part Number", StudyText::PartNumber},
                                                          {"Char. Measured", StudyText::Characteristic},
                                                          {"Unit of Meas", StudyText::Unit}};
  texts.insert(texts.end(), methodTexts.begin(), methodTexts.end());
  texts.insert(texts.end(), {{"Performed By", StudyText::PerformedBy}, {"Comment", StudyText::Comment}});
  StudyReport r;
  r.program = method.program;
  r.method = method.method;
  r.gageNumber = trimmedText(gage.gage.number);
  r.gageName = trimmedText(gage.gage.name);
  r.gageType = trimmedText(gage.gage.type);
  r.gageRecord = gage.record;
  r.studyNumber = study.study.number;
  for (const auto& [label, t] : texts) r.studyTexts.emplace_back(label, trimmedText(study.text(t)));
  return r;
}

}  // namespace reports
