#include "accuracy/accuracy_records.h"

#include <gtest/gtest.h>

#include <string>

#include "workbench/numbers.h"

namespace accuracy {
namespace {

// 140 bytes from the first 88 given; blanks behind them.
std::string record(const std::string& first88) {
  EXPECT_EQ(first88.size(), 88u);
  return first88 + std::string(52, ' ');
}

std::string slots(std::initializer_list<std::string> texts) {
  std::string s;
  for (const std::string& t : texts) s += (t + std::string(8, ' ')).substr(0, 8);
  return s + std::string(80 - 8 * texts.size(), ' ');
}

TEST(AccuracyRecords, RawDataRecordsHoldTheMasterFirstAndTheReadingsInRecordThree) {
  AccuracyStudy study;
  study.text(1) = "10.02";
  study.text(2) = "10.04";
  study.text(3) = "10.03";
  study.text(4) = "9.99";  // beyond n: not written
  study.text(kMasterText) = "10.00";
  EXPECT_EQ(composeSummaryRecord(study, DataSource::RawData), record("10.00   " + std::string(80, ' ')));
  EXPECT_EQ(composeEntryRecord(study, DataSource::RawData, 3),
            record("10.00   " + slots({"10.02", "10.04", "10.03"})));
}

TEST(AccuracyRecords, LongMethodRecordsHoldTheOperatorsAndTheirAveragesCutToEightCharacters) {
  AccuracyStudy study;
  study.operators = 3;
  study.operatorAverage(1) = 12.3456789f;
  study.operatorAverage(2) = -0.5f;
  study.operatorAverage(3) = 100.0f;
  for (int i = 1; i <= 4; ++i) study.text(i) = std::to_string(i) + ".5";
  EXPECT_EQ(composeSummaryRecord(study, DataSource::LongMethodData),
            record("3       " + slots({"12.34568", "-.5", "100"})));
  EXPECT_EQ(composeEntryRecord(study, DataSource::LongMethodData, 4),
            record("3       " + slots({"1.5", "2.5", "3.5", "4.5"})));

  study.operators = 2;
  EXPECT_EQ(composeSummaryRecord(study, DataSource::LongMethodData),
            record("2       " + slots({"12.34568", "-.5"})));
}

TEST(AccuracyRecords, AnOperatorAverageSlotReadsBackAsTheAverage) {
  struct Case {
    float average;
    const char* slot;
    double readBack;
  };
  const Case cases[] = {
      {12.3456789f, "12.34568", 12.34568},
      {-12.3456789f, "-12.3456", -12.3456},  // too long: the leading characters
      {.0000123456f, ".0000123", .0000123},
      {12345678.0f, "12345678", 12345678},   // not "1.234568" of 1.234568E+07
      {-9999999.0f, "-9999999", -9999999},
      // The average of readings 99999999 is 1E+08 in single precision, which
      // 99999999 reads back as; not "1E+08", which reads as 1.
      {99999999.0f, "99999999", 99999999},
  };
  for (const Case& c : cases) {
    const std::string slot = operatorAverageSlot(c.average);
    EXPECT_EQ(slot, c.slot) << c.average;
    EXPECT_DOUBLE_EQ(workbench::valueOf(slot), c.readBack) << c.average;
  }
}

TEST(AccuracyRecords, LoadingReadsBackWhatWasSaved) {
  AccuracyStudy saved;
  saved.operators = 2;
  saved.operatorAverage(1) = 12.3456789f;
  saved.operatorAverage(2) = 0.25f;
  saved.text(1) = "1.1";
  saved.text(2) = "-2";
  AccuracyStudy loaded;
  loaded.text(3) = "stale";
  splitSummaryRecord(composeSummaryRecord(saved, DataSource::LongMethodData), DataSource::LongMethodData,
                     loaded);
  splitEntryRecord(composeEntryRecord(saved, DataSource::LongMethodData, 2), 2, loaded);
  EXPECT_EQ(loaded.operators, 2);
  EXPECT_FLOAT_EQ(loaded.operatorAverage(1), 12.34568f);
  EXPECT_FLOAT_EQ(loaded.operatorAverage(2), 0.25f);
  EXPECT_EQ(loaded.text(1), "1.1     ");  // the whole slot, trailing blanks kept
  EXPECT_EQ(loaded.text(2), "-2      ");
  EXPECT_EQ(loaded.text(3), "");
  EXPECT_EQ(loaded.text(kMasterText), "2       ");
}

TEST(AccuracyRecords, ShortOrDamagedRecordsReadAsBlanksAndHeldCounts) {
  AccuracyStudy study;
  splitEntryRecord("9.5     1.25", 3, study);
  EXPECT_EQ(study.text(kMasterText), "9.5     ");
  EXPECT_EQ(study.text(1), "1.25    ");
  EXPECT_EQ(study.text(2), "        ");
  splitSummaryRecord("7", DataSource::LongMethodData, study);
  EXPECT_EQ(study.operators, kMaxOperators);
  // Raw data studies take nothing from record 2.
  study.operators = 0;
  splitSummaryRecord(record("3       " + slots({"1"})), DataSource::RawData, study);
  EXPECT_EQ(study.operators, 0);
}

}  // namespace
}  // namespace accuracy
