#pragma once
// The study template of a study program as data: the texts a study holds,
// the fields of the STUDY DETAIL screen in field order with their places and
// widths, and the counts with their accepted ranges and first-study defaults.

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace workbench {

// Every text a study of any program holds. Date, part number and
// characteristic live in the StudyIndexEntry, the others in the
// StudyHeaderRecord of the program.
enum class StudyText : std::size_t {
  Date,
  PartNumber,
  Characteristic,
  Unit,
  MinimumSpec,
  MaximumSpec,
  Tolerance,
  Process,
  Operators,
  Parts,
  Trials,
  RepeatedMeasurements,
  PerformedBy,
  Comment,
};
inline constexpr std::size_t kStudyTextCount = 14;

struct TemplateField {
  StudyText text;
  std::string label;
  int labelRow, labelColumn;
  int valueRow, valueColumn;
  int displayWidth, editWidth;
  char type = 'C';
  // A line of its own under the label ("(for Selected Part)"), when not empty.
  std::string note = {};
  int noteRow = 0, noteColumn = 0;
};

struct CountRule {
  StudyText text;
  int minimum, maximum;
  std::string firstStudyDefault;  // the text a new gage's first study gets
};

struct StudyTemplate {
  std::vector<TemplateField> fields;
  std::vector<CountRule> counts;
};

// The count a text stands for: its value rounded to the nearest integer,
// halves to even.
int countOfText(const std::string& text);

// The fields 1 to 3 that every template starts with (date, part number,
// characteristic) and the unit of measure, field 4 of every template.
std::vector<TemplateField> commonTemplateStart();
// Those four, then the minimum and maximum specification and the process
// (6 sigma): the first seven fields of the long method, short method and
// accuracy templates.
std::vector<TemplateField> templateWithSpecification();

}  // namespace workbench
