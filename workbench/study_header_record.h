#pragma once
// StudyHeaderRecord: record 1 of a StudyDataFile, 140 bytes, laid out per
// program as a list of text fields and blank runs. Bytes that a layout
// neither fills nor blanks are not written: they keep what the record held
// before (zero bytes in a record written for the first time).

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "workbench/study_template.h"

namespace workbench {

inline constexpr std::size_t kStudyRecordLength = 140;

struct HeaderField {
  StudyText text;
  std::size_t offset, width;
};

struct BlankRun {
  std::size_t offset, width;
};

struct StudyHeaderLayout {
  std::vector<HeaderField> fields;
  std::vector<BlankRun> blanks;
};

using StudyTextLookup = std::function<std::string(StudyText)>;

// The record from the texts. previous: the record as it stood in the file
// (empty when the file has none); only the bytes the layout leaves alone are
// taken from it.
std::string composeStudyHeader(const StudyHeaderLayout& layout, const StudyTextLookup& texts,
                               std::string_view previous);

// The texts of the layout's fields, trailing blanks removed; a short record
// reads as blanks where it ends.
void splitStudyHeader(const StudyHeaderLayout& layout, std::string_view record,
                      const std::function<void(StudyText, std::string)>& store);

}  // namespace workbench
