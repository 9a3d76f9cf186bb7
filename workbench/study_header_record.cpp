#include "workbench/study_header_record.h"

#include "workbench/record_fields.h"

namespace workbench {

std::string composeStudyHeader(const StudyHeaderLayout& layout, const StudyTextLookup& texts,
                               std::string_view previous) {
  std::string r(kStudyRecordLength, '\0');
  r.replace(0, std::min(previous.size(), kStudyRecordLength), previous.substr(0, kStudyRecordLength));
  for (const BlankRun& b : layout.blanks) r.replace(b.offset, b.width, b.width, ' ');
  for (const HeaderField& f : layout.fields) putField(r, f.offset, f.width, texts(f.text));
  return r;
}

void splitStudyHeader(const StudyHeaderLayout& layout, std::string_view record,
                      const std::function<void(StudyText, std::string)>& store) {
  for (const HeaderField& f : layout.fields) store(f.text, textField(record, f.offset, f.width));
}

}  // namespace workbench
