/*
 * Holds what the methods share when they turn a stored study into a report: option values, the
 * report's opening texts, and checks of the file against its header. reportShell makes the
 * StudyReport that countIn and noteRecords then add their notes to. A count out of range or a
 * missing record is noted and the work goes on, while a study with too few data records or a
 * malformed master reading ends in a ReportError.
 */
#include "methodkit/report_side.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "methodkit/report_error.h"
#include "methodkit/specification_rules.h"
#include "workbench/numbers.h"
#include "workbench/record_fields.h"

namespace methodkit {

// Listed values are compared exactly, and both ends of a range are included. NaN is refused either
// way, since its comparisons are false.
bool ReportOption::takes(double v) const {
  if (!allowed.empty()) return std::find(allowed.begin(), allowed.end(), v) != allowed.end();
  return v >= minimum && v <= maximum;
}

std::string ReportOption::range() const {
  std::ostringstream s;
  if (allowed.empty()) {
    s << minimum << " to " << maximum;
    return s.str();
  }
  // The separator goes before each value, the last one getting the word: three values read "1, 2
  // or 3", two read "1 or 2", and a single one stands alone.
  for (std::size_t i = 0; i < allowed.size(); ++i)
    s << (i == 0 ? "" : i + 1 == allowed.size() ? " or " : ", ") << allowed[i];
  return s.str();
}

ReportOptionValues::ReportOptionValues(const std::vector<ReportOption>& options) {
  for (const ReportOption& o : options) values_[o.name] = o.standard;
}

// Throws for an unknown name, where the map's own operator would insert a 0.
double ReportOptionValues::operator[](std::string_view name) const {
  const auto it = values_.find(name);
  if (it == values_.end()) throw std::out_of_range("no report option " + std::string(name));
  return it->second;
}

// None means no master was given; a blank one passes as an empty string. The check covers length
// and characters, not whether they form a number.
std::optional<std::string> masterReading(const ImportRequest& request) {
  if (!request.master) return std::nullopt;
  std::string master = workbench::trimTrailingBlanks(*request.master);
  if (master.size() > 8 || master.find_first_not_of("0123456789-+.") != std::string::npos)
    throw ReportError("--master \"" + master + "\" is not a reading of at most 8 digits, sign and decimal point");
  return master;
}

void requireDataRecords(const StudyFile& study, std::size_t records) {
  if (study.dataRecords.size() < records)
    throw ReportError("study " + std::to_string(study.study.number) + " has no data");
}

namespace {

// A note of what makes the file partial: a data note, and file damage.
void noteDamage(StudyReport& report, std::string note) {
  report.dataNotes.push_back(note);
  report.fileDamage.push_back(std::move(note));
}

}  // namespace

// The returned count lies within minimum to maximum whatever the header holds: a text counted as
// 12 under limits 2 to 10 gives 10 and a damage note quoting the text. minimum must not exceed
// maximum, or clamp is undefined.
int countIn(StudyReport& report, const StudyFile& study, workbench::StudyText text, const char* label, int minimum,
            int maximum) {
  const int given = workbench::countOfText(study.text(text));
  const int count = std::clamp(given, minimum, maximum);
  if (count != given)
    noteDamage(report, std::string(label) + " in the study header is " +
                           (fileText(study.text(text)).empty() ? "blank" : "\"" + fileText(study.text(text)) + "\"") +
                           ", not " + std::to_string(minimum) + " to " + std::to_string(maximum) + ": read as " +
                               std::to_string(count));
  return count;
}

// The rule supplies the text and the range; the label in the note is the caller's.
int countIn(StudyReport& report, const StudyFile& study, const workbench::CountRule& rule, const char* label) {
  return countIn(report, study, rule.text, label, rule.minimum, rule.maximum);
}

// The reference points into rules.counts, so the template must outlive its use.
const workbench::CountRule& countRule(const workbench::StudyTemplate& rules, workbench::StudyText text) {
  for (const workbench::CountRule& r : rules.counts)
    if (r.text == text) return r;
  throw std::logic_error("the study template has no count rule for this text");
}

// Index i counts data records from 0 and the first of them is file record 2, hence i + 2: with 3
// held and 5 expected, records 5 and 6 are named. Missing and surplus records exclude each other,
// but a cut-short record can be noted with either.
void noteRecords(StudyReport& report, const StudyFile& study, std::size_t expected,
                 const std::function<std::string(std::size_t)>& what) {
  const std::size_t held = study.dataRecords.size();
  for (std::size_t i = held; i < expected; ++i)
    noteDamage(report, "record " + std::to_string(i + 2) + " (" + what(i) +
                               ") is missing from the study file: its readings are blank");
  if (study.lastRecordCutShort)
    noteDamage(report, "the study file ends inside a record: a record of more than half its length "
                               "reads as blanks where the file ends, a shorter one is not read");
  // This test also keeps the unsigned subtraction from wrapping.
  if (held > expected)
    noteDamage(report, "the study file holds " + std::to_string(held - expected) + " data record" +
                               (held - expected == 1 ? "" : "s") + " beyond what its header counts");
}

StudyReport reportShell(const StudyFile& study, const GageInfo& gage, const std::vector<StudyTextField>& methodTexts) {
  using workbench::StudyText;
  StudyReport r;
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
  // The order of the three loops is the order of the texts in the report. The first element names
  // its type so that the braced list can be deduced.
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

}  // namespace methodkit
