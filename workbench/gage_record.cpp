#include "workbench/gage_record.h"

#include "workbench/record_fields.h"

namespace workbench {

namespace {
constexpr std::size_t kNumberOffset = 1;
constexpr std::size_t kNameOffset = 16;
constexpr std::size_t kTypeOffset = 31;
}  // namespace

std::string composeGageRecord(const GageRecord& gage) {
  std::string r(kGageRecordLength, ' ');
  r[0] = gage.status;
  putField(r, kNumberOffset, kGageNumberWidth, gage.number);
  putField(r, kNameOffset, kGageNameWidth, gage.name);
  putField(r, kTypeOffset, kGageTypeWidth, gage.type);
  if (gage.mark) r[kGageMarkOffset] = *gage.mark;
  return r;
}

std::string deletedGageRecord() { return kGageDeleted + std::string(kGageRecordLength - 1, ' '); }

GageRecord splitGageRecord(std::string_view record, bool withMark) {
  const std::string r = rawField(record, 0, kGageRecordLength);
  GageRecord g;
  g.status = r[0];
  g.number = textField(r, kNumberOffset, kGageNumberWidth);
  g.name = textField(r, kNameOffset, kGageNameWidth);
  g.type = textField(r, kTypeOffset, kGageTypeWidth);
  if (withMark) g.mark = r[kGageMarkOffset];
  return g;
}

}  // namespace workbench
