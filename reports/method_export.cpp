#include "reports/method_export.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "accuracy/accuracy_program.h"
#include "type1/type1_program.h"
#include "linearity/linearity_program.h"
#include "longmethod/long_method_program.h"
#include "shortmethod/short_method_program.h"
#include "reports/csv_table.h"
#include "reports/report_error.h"
#include "methodkit/specification_rules.h"
#include "workbench/numbers.h"

namespace reports {

namespace {

ProgramFiles filesOf(const workbench::StudyProgramDescription& p) {
  return {p.libraryName, p.filePrefix, p.libraryKeepsGageMark, &p.studyHeader, p.programName};
}

// A method of the tool from its program's description: the program's name
// from the program table ("MSR-AVR") and its code, what follows the dash.
MethodExport exportOf(const workbench::StudyProgramDescription& p, std::string method,
                      StudyReport (*build)(const StudyFile&, const GageInfo&, const ExportOptions&)) {
  const std::string& name = p.programName;
  return {name.substr(name.find('-') + 1), name, std::move(method), filesOf(p), build};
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
      exportOf(capability::type1Program(), "Type 1 gage study: Cg and Cgk of repeated readings of one master part",
               type1StudyReport),
  };
  return methods;
}

const MethodExport& methodExport(std::string_view code) {
  std::string known;
  for (const MethodExport& m : methodExports()) {
    if (m.code == upperCase(std::string(code))) return m;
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

Figure figureOf(std::string id, std::string name, float value, std::string note) {
  if (workbench::isNotAvailable(value)) return {std::move(name), std::nullopt, "N/A", std::move(note), std::move(id)};
  return {std::move(name), figureValue(value), workbench::numberText(value, false), std::move(note), std::move(id)};
}

Figure textFigure(std::string id, std::string name, std::string text, std::string note) {
  return {std::move(name), std::nullopt, std::move(text), std::move(note), std::move(id)};
}

Figure numberFigure(std::string id, std::string name, double value, std::string text, std::string note) {
  return {std::move(name), value, std::move(text), std::move(note), std::move(id)};
}

Figure optionalFigure(std::string id, std::string name, const std::optional<double>& value, std::string whyNot,
                      std::string note) {
  if (!value) return textFigure(std::move(id), std::move(name), "N/A", std::move(whyNot));
  return numberFigure(std::move(id), std::move(name), *value, sevenDigits(*value), std::move(note));
}

TableCell cellOf(float value, std::string whyNot) {
  if (workbench::isNotAvailable(value)) return {"N/A", std::nullopt, std::move(whyNot)};
  return {workbench::numberText(value, false), figureValue(value)};
}

TableCell cellOf(const std::optional<double>& value, std::string whyNot) {
  if (!value) return {"N/A", std::nullopt, std::move(whyNot)};
  return {sevenDigits(*value), *value};
}

TableCell textCell(std::string text) { return {std::move(text)}; }

std::string idOf(std::string_view label) {
  std::string out;
  for (const char c : label) {
    if (std::isalnum(static_cast<unsigned char>(c)))
      out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    else if (!out.empty() && out.back() != '_')
      out += '_';
  }
  while (!out.empty() && out.back() == '_') out.pop_back();
  return out;
}

void requireDataRecords(const StudyFile& study, std::size_t records) {
  if (study.dataRecords.size() < records)
    throw ReportError("study " + std::to_string(study.study.number) + " has no data");
}

int countIn(StudyReport& report, const StudyFile& study, workbench::StudyText text, const char* label, int minimum,
            int maximum) {
  const int given = workbench::countOfText(study.text(text));
  const int count = std::clamp(given, minimum, maximum);
  if (count != given)
    report.dataNotes.push_back(std::string(label) + " in the study header is " +
                               (fileText(study.text(text)).empty() ? "blank" : "\"" + fileText(study.text(text)) + "\"") +
                               ", not " + std::to_string(minimum) + " to " + std::to_string(maximum) + ": read as " +
                               std::to_string(count));
  return count;
}

void noteRecords(StudyReport& report, const StudyFile& study, std::size_t expected,
                 const std::function<std::string(std::size_t)>& what) {
  const std::size_t held = study.dataRecords.size();
  for (std::size_t i = held; i < expected; ++i)
    report.dataNotes.push_back("record " + std::to_string(i + 2) + " (" + what(i) +
                               ") is missing from the study file: its readings are blank");
  if (study.lastRecordCutShort)
    report.dataNotes.push_back("the study file ends inside a record: a record of more than half its length "
                               "reads as blanks where the file ends, a shorter one is not read");
  if (held > expected)
    report.dataNotes.push_back("the study file holds " + std::to_string(held - expected) + " data record" +
                               (held - expected == 1 ? "" : "s") + " beyond what its header counts");
}

StudyReport reportShell(const MethodExport& method, const StudyFile& study, const GageInfo& gage,
                        const std::vector<StudyTextField>& methodTexts) {
  using workbench::StudyText;
  StudyReport r;
  r.program = method.program;
  r.method = method.method;
  r.gageNumber = fileText(gage.gage.number);
  r.gageName = fileText(gage.gage.name);
  r.gageType = fileText(gage.gage.type);
  r.gageRecord = gage.record;
  r.studyNumber = study.study.number;
  // The method's texts are specifications and counts, which the programs
  // read by value (a blank is none); the others are texts only.
  const auto add = [&](const StudyTextField& t, bool byValue) {
    const std::string& text = study.text(t.text);
    r.addStudyText(t.label, t.id, fileText(text),
                   byValue && !methodkit::blankText(text) ? std::optional(workbench::valueOf(text)) : std::nullopt);
  };
  for (const StudyTextField& t : {StudyTextField{"Study Date", "date", StudyText::Date},
                                  {"Part Number", "part_number", StudyText::PartNumber},
                                  {"Char. Measured", "characteristic", StudyText::Characteristic},
                                  {"Unit of Meas", "unit", StudyText::Unit}})
    add(t, false);
  for (const StudyTextField& t : methodTexts) add(t, true);
  for (const StudyTextField& t : {StudyTextField{"Performed By", "performed_by", StudyText::PerformedBy},
                                  {"Comment", "comment", StudyText::Comment}})
    add(t, false);
  return r;
}

}  // namespace reports
