/*
 * Describes the long method's study header and template, and converts a part's readings to and
 * from its fixed-width record. Writing and reading find each cell through the same offset
 * calculation, so a change of the block or cell width reaches both. The layout, counts and
 * template are built on first use and then shared by reference for the rest of the run.
 */
#include "methodkit/long_study_layouts.h"

#include <algorithm>

namespace methodkit {

using workbench::kStudyRecordLength;
using workbench::StudyHeaderLayout;
using workbench::CountRule;
using workbench::StudyTemplate;
using workbench::StudyText;
using workbench::templateFields;
using workbench::templateWithSpecification;
using workbench::countField;

namespace {

constexpr std::size_t kTrialBlockOffset = 1;
constexpr std::size_t kTrialBlockWidth = 40;

std::size_t cellOffset(int op, int trial) {
  // Trial 2 of operator 3 starts at 1 + 40 + 16 = 57.
  return kTrialBlockOffset + kTrialBlockWidth * static_cast<std::size_t>(trial - 1) +
         kLongCellWidth * static_cast<std::size_t>(op - 1);
}

// Keeps the loops inside the three operator slots of LongPartReadings, whatever count is passed
// in; 0 or less gives no cells.
int heldOperators(int operators) { return std::clamp(operators, 0, kLongMaxOperators); }

}  // namespace

const StudyHeaderLayout& longStudyHeaderLayout() {
  // Offset and width of each field. The fields adjoin without gaps, so widening one means moving
  // all that follow.
  static const StudyHeaderLayout layout{
      {{StudyText::MinimumSpec, 0, 8},
       {StudyText::MaximumSpec, 8, 8},
       {StudyText::Unit, 16, 10},
       {StudyText::Operators, 26, 2},
       {StudyText::Parts, 28, 2},
       {StudyText::Trials, 30, 2},
       {StudyText::PerformedBy, 32, 20},
       {StudyText::Comment, 52, 70},
       {StudyText::Process, 122, 8}},
      {{130, 10}}};
  return layout;
}

// The length test comes first, so front() is never asked of an empty text. "DELETED " matches; a
// leading blank does not.
bool isDeletedMark(std::string_view t) {
  // A reading does not start with the letter: the usual answer at once.
  if (t.size() < kLongDeletedText.size() || t.front() != kLongDeletedText.front()) return false;
  while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
  return t == kLongDeletedText;
}

// The prompts of longStudyTemplate spell out these ranges as text, so the two must change
// together.
const std::vector<CountRule>& longStudyCounts() {
  static const std::vector<CountRule> counts{{StudyText::Operators, 2, 3, "3"},
                                             {StudyText::Parts, 1, 10, "10"},
                                             {StudyText::Trials, 2, 3, "3"}};
  return counts;
}

const StudyTemplate& longStudyTemplate() {
  static const StudyTemplate t{
      templateFields(templateWithSpecification(),
                     {countField(StudyText::Operators, "Number of Operators (2-3):", 9, 1),
                      countField(StudyText::Parts, "Number of Parts (1-10):", 10, 2),
                      countField(StudyText::Trials, "Number of Trials (2-3):", 11, 1)}),
      longStudyCounts()};
  return t;
}

void composeLongDataRecord(const LongPartReadings& readings, int operators, std::string& record) {
  record.resize(kStudyRecordLength, '\0');
  // Blanks all three trial blocks, so with two operators no old reading of a third remains.
  record.replace(kTrialBlockOffset, kTrialBlockWidth * kLongMaxTrials, kTrialBlockWidth * kLongMaxTrials, ' ');
  for (int t = 1; t <= kLongMaxTrials; ++t)
    for (int o = 1; o <= heldOperators(operators); ++o) {
      const std::string& text = readings[static_cast<std::size_t>(t - 1)][static_cast<std::size_t>(o - 1)];
      // Replaces as many bytes as it writes, so the record keeps its length: "12.5" fills four
      // bytes and the cell's other four stay blank.
      record.replace(cellOffset(o, t), std::min(text.size(), kLongCellWidth), text, 0, kLongCellWidth);
    }
}

// Slots of operators beyond the count stay empty strings, not eight blanks.
LongPartReadings splitLongDataRecord(std::string_view record, int operators) {
  LongPartReadings readings;
  for (int t = 1; t <= kLongMaxTrials; ++t)
    for (int o = 1; o <= heldOperators(operators); ++o) {
      const std::size_t at = cellOffset(o, t);
      // A cell must fit whole: the last one, at offset 97, needs a record of at least 105 bytes,
      // and a cell cut short reads as blanks.
      readings[static_cast<std::size_t>(t - 1)][static_cast<std::size_t>(o - 1)] =
          at + kLongCellWidth <= record.size() ? std::string(record.substr(at, kLongCellWidth))
                                               : std::string(kLongCellWidth, ' ');
    }
  return readings;
}

}  // namespace methodkit
