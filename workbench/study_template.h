#pragma once
// The study template of a study program as data: the texts a study holds,
// the fields of the STUDY DETAIL screen in field order with their places and
// widths, and the counts with their accepted ranges and first-study defaults.

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

#include "workbench/field_type.h"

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
  // Texts a method's template holds for its own use: their labels, places
  // in the header and meaning are the method's.
  MethodText1,
  MethodText2,
  MethodText3,
  MethodText4,
};
inline constexpr std::size_t kStudyTextCount = 18;

struct TemplateField {
  StudyText text;
  std::string label;
  int labelRow, labelColumn;
  int valueRow, valueColumn;
  int displayWidth, editWidth;
  FieldType type = FieldType::Character;
  // A line of its own under the label ("(for Selected Part)"), when not empty.
  std::string note = {};
  int noteRow = 0, noteColumn = 0;
};

struct CountRule {
  StudyText text;
  int minimum, maximum;
  std::string firstStudyDefault;  // the text a new gage's first study gets
  // The field's name in the rule a refused save shows on the bottom row
  // ("Percent of Tolerance K: 1 to 50"); without one the save shows only
  // its status word.
  std::string name = {};
};

// "<name>: <minimum> to <maximum>", empty for a count without a name.
std::string countRuleText(const CountRule& count);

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
// (6 sigma): the first seven fields of every template that holds a
// specification.
std::vector<TemplateField> templateWithSpecification();

// A count of a template: its label at column 2 and its value at column 30
// of the row, two places shown, numbers only.
TemplateField countField(StudyText text, std::string label, int row, int editWidth);

// A template's fields: the start, the program's own fields, then
// "Performed By:" on row 13 (its value at performedByColumn) and "Comment:"
// on row 14, the last two fields of every template.
std::vector<TemplateField> templateFields(std::vector<TemplateField> start,
                                          std::initializer_list<TemplateField> own,
                                          int performedByColumn = 30);

}  // namespace workbench
