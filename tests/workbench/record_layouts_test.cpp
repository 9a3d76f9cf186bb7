// The record layouts and the chain logic, without files: GageRecord, the
// study index header and entry, the StudyHeaderRecord of each program, the
// selection list order, the first free record and the gage file names.

#include <gtest/gtest.h>

#include <algorithm>

#include "gage_test_support.h"
#include "workbench/gage_library.h"
#include "workbench/gage_operations.h"
#include "workbench/gage_record.h"
#include "workbench/study_header_record.h"
#include "workbench/study_index.h"

namespace workbench {
namespace {

using gagetest::gageRecord;
using gagetest::indexEntry;
using gagetest::indexHeader;
using gagetest::pad;

TEST(GageRecordLayout, ComposedByteByByteAndReadBack) {
  GageRecord g{kGageInUse, "G-12", "MICROMETER", "OUTSIDE 0-1", std::nullopt};
  const std::string bytes = composeGageRecord(g);
  EXPECT_EQ(bytes, gageRecord("G-12", "MICROMETER", "OUTSIDE 0-1"));
  EXPECT_EQ(splitGageRecord(bytes, false), g);

  // Texts are cut to their widths; the data source byte sits at offset 51.
  GageRecord longTexts{kGageInUse, std::string(20, 'N'), std::string(20, 'M'), std::string(25, 'T'), 'R'};
  const std::string cut = composeGageRecord(longTexts);
  ASSERT_EQ(cut.size(), 75u);
  EXPECT_EQ(cut, gageRecord(std::string(15, 'N'), std::string(15, 'M'), std::string(20, 'T'), 'R'));
  EXPECT_EQ(splitGageRecord(cut, true).mark, 'R');
  EXPECT_EQ(splitGageRecord(gageRecord("X", "", "", 'L'), true).mark, 'L');
  EXPECT_EQ(splitGageRecord(cut, false).mark, std::nullopt);

  EXPECT_EQ(deletedGageRecord(), "D" + std::string(74, ' '));
  // A short (damaged) record reads as blanks where it ends.
  const GageRecord shortRecord = splitGageRecord("AG-", true);
  EXPECT_EQ(shortRecord.number, "G-");
  EXPECT_EQ(shortRecord.name, "");
  EXPECT_EQ(shortRecord.mark, ' ');
}

TEST(GageSelectionList, CharacterOrderOfThePaddedNumbersAndOnlyGagesInUse) {
  const std::vector<std::string> records = {gageRecord("A1", "THIRD"), gageRecord("9", "SECOND"),
                                            gagetest::deletedGage(), gageRecord("10", "FIRST"),
                                            std::string(75, ' '), gageRecord("9 ", "AFTER 9")};
  const auto list = gageSelectionList(records);
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(list[0].numberField, pad("10", 15));
  EXPECT_EQ(list[0].record, 4);
  EXPECT_EQ(list[1].numberField, pad("9", 15));
  EXPECT_EQ(list[1].record, 2);
  EXPECT_EQ(list[2].record, 6);  // equal numbers keep their record order
  EXPECT_EQ(list[3].numberField, pad("A1", 15));
  EXPECT_EQ(list[3].nameField, pad("THIRD", 15));
}

TEST(GageLibraryFreeRecord, FirstDeletedRecordElseTheEnd) {
  const std::string a = gageRecord("G"), d = gagetest::deletedGage();
  EXPECT_EQ(firstFreeRecord({}), 1);
  EXPECT_EQ(firstFreeRecord({a, d, a, a, d}), 2);
  EXPECT_EQ(firstFreeRecord({a, a, a, a, d}), 5);
  EXPECT_EQ(firstFreeRecord({a, a, a}), 4);
  // A record of unknown status is not taken for a free one.
  EXPECT_EQ(firstFreeRecord({a, std::string(75, ' ')}), 3);
}

TEST(StudyIndexLayout, HeaderAndEntriesByteByByte) {
  EXPECT_EQ(composeIndexHeader({1, 1}), indexHeader("1", "1"));
  EXPECT_EQ(composeIndexHeader({12, 999}), indexHeader("12", "999"));
  const StudyIndexEntry e{3, 1, 0, "12-22-2026", "PN-4711", "BORE DIA"};
  EXPECT_EQ(composeIndexEntry(e), indexEntry("3", "1", "0", "12-22-2026", "PN-4711", "BORE DIA"));
  EXPECT_EQ(splitIndexEntry(composeIndexEntry(e)), e);
  EXPECT_EQ(composeIndexEntry(deletedEntry(e)), indexEntry("0", "-99", "-99", "12-22-2026", "PN-4711", "BORE DIA"));
}

TEST(StudyIndexLayout, NumbersAreReadByValue) {
  struct Case {
    std::string field;
    int value;
  };
  // Blanks read 0; a leading blank, a point or a sign is read as a number;
  // halves go to the even neighbour; text that is no number reads 0.
  const Case cases[] = {{"   ", 0}, {" 3 ", 3}, {"3. ", 3}, {"-99", -99}, {"2.5", 2},
                        {"3.5", 4}, {"ABC", 0}, {"7X ", 7}, {"+12", 12}};
  for (const Case& c : cases) {
    const std::string record = c.field + c.field + c.field + std::string(61, ' ');
    const StudyIndexEntry e = splitIndexEntry(record);
    EXPECT_EQ(e.studyNumber, c.value) << "'" << c.field << "'";
    EXPECT_EQ(e.next, c.value) << "'" << c.field << "'";
  }
  // A header counts 0 to 999 studies.
  EXPECT_EQ(splitIndexHeader("-5 -1 "), (StudyIndexHeader{0, 0}));
  EXPECT_EQ(splitIndexHeader(""), (StudyIndexHeader{0, 0}));
}

IndexEntries entriesOf(std::initializer_list<std::tuple<int, int, int>> links) {
  IndexEntries out;
  for (auto [s, p, n] : links) out.push_back({s, p, n, "", "", ""});
  return out;
}

TEST(StudyChain, WalksFromTheFirstStudyAndStopsAtTheFirstBadLink) {
  struct Case {
    const char* what;
    IndexEntries entries;
    int limit;
    std::vector<int> chain;
  };
  const Case cases[] = {
      {"three studies", entriesOf({{1, 0, 2}, {2, 1, 3}, {3, 2, 0}}), 3, {1, 2, 3}},
      {"2 deleted, then 4 added", entriesOf({{1, 0, 3}, {0, -99, -99}, {3, 1, 4}, {4, 3, 0}}), 3, {1, 3, 4}},
      {"first study deleted", entriesOf({{0, -99, -99}, {2, 0, 3}, {3, 2, 0}}), 2, {2, 3}},
      {"limit from the header", entriesOf({{1, 0, 2}, {2, 1, 3}, {3, 2, 0}}), 2, {1, 2}},
      {"header counts more than the chain", entriesOf({{1, 0, 2}, {2, 1, 0}}), 9, {1, 2}},
      {"next past the end", entriesOf({{1, 0, 2}, {2, 1, 7}}), 5, {1, 2}},
      {"next to a deleted entry", entriesOf({{1, 0, 2}, {0, -99, -99}}), 5, {1}},
      {"loop back to the first", entriesOf({{1, 0, 2}, {2, 1, 1}}), 5, {1, 2}},
      {"next does not link back", entriesOf({{1, 0, 2}, {2, 1, 3}, {3, 1, 0}}), 5, {1, 2}},
      {"blank records are no studies", entriesOf({{0, 0, 0}, {2, 0, 0}}), 5, {2}},
      {"no first study", entriesOf({{1, 2, 0}, {2, 1, 0}}), 5, {}},
      {"empty directory", {}, 5, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(studyChain(c.entries, c.limit), c.chain) << c.what;
}

TEST(GageFileNames, OnlyPrefixNumberPointExtensionMatch) {
  struct Case {
    std::string name;
    bool matches;
  };
  const Case cases[] = {
      {"GLN-7.IDX", true},   {"GLN-7.1", true},     {"GLN-7.999", true},   {"gln-7.idx", true},
      {"GLN-17.IDX", false}, {"GLN-70.1", false},   {"GLN-07.1", false},   {"GLN-7", false},
      {"GLN-7.", false},     {"GLN-7.1.BAK", false}, {"GLN-7.IDXX", false}, {"GSH-7.1", false},
      {"XGLN-7.1", false},   {"GLN-LIB", false},
  };
  for (const Case& c : cases) EXPECT_EQ(isGageFileName(c.name, "GLN-", 7), c.matches) << c.name;
  EXPECT_EQ(studyIndexName("GLN-", 12), "GLN-12.IDX");
  EXPECT_EQ(studyDataName("GLN-", 12, 3), "GLN-12.3");
}

}  // namespace
}  // namespace workbench
