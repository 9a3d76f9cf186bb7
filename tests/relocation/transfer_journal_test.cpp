// The transfer journal: a plan comes back whole from its text, records with
// any bytes included, and a text that is not a whole journal gives none.

#include "relocation/transfer_journal.h"

#include <gtest/gtest.h>

#include <string>

namespace relocation {
namespace {

TransferPlan samplePlan() {
  TransferPlan p;
  p.newPath = "C:\\CAL 2\\";
  p.start = 3;
  p.end = 4;
  p.total = 5;
  p.newCount = 1;
  p.renames = {{Directory::Current, "G-3", Directory::New, "G-2", 3},
               {Directory::Current, "GSP-3", Directory::New, "GSP-2", 3},
               {Directory::Current, "G-4", Directory::New, "G-3", 4},
               {Directory::Current, "G-5", Directory::Current, "G-3", 5}};
  std::string binary(100, '\0');
  for (int i = 0; i < 100; ++i) binary[static_cast<std::size_t>(i)] = static_cast<char>(i * 7 + 200);
  p.appended = {std::string(100, 'A'), binary};
  p.currentLibrary = std::string(100, 'x') + binary + std::string(99, ' ') + "\n";
  return p;
}

TEST(TransferJournal, PlanComesBackWhole) {
  const TransferPlan p = samplePlan();
  EXPECT_EQ(decodeJournal(encodeJournal(p)), p);
  TransferPlan empty = p;
  empty.currentLibrary.clear();  // every gage moved
  empty.start = 1;
  empty.end = empty.total = 2;
  empty.renames.resize(3);
  EXPECT_EQ(decodeJournal(encodeJournal(empty)), empty);
}

TEST(TransferJournal, TextThatIsNotAWholeJournalGivesNone) {
  const std::string text = encodeJournal(samplePlan());
  const auto without = [&](std::string_view part) {
    std::string t = text;
    t.erase(t.find(part), part.size());
    return t;
  };
  const auto replaced = [&](std::string_view part, std::string_view by) {
    std::string t = text;
    t.replace(t.find(part), part.size(), by);
    return t;
  };
  const std::string cases[] = {
      "",
      text.substr(0, text.size() - 1),          // the last line end
      text.substr(0, text.size() / 2),          // cut in the middle
      without("END\n"),
      text + "RENAME C G-6 C G-4 6\n",          // anything after END
      replaced("RELOCATR TRANSFER JOURNAL 1", "RELOCATR TRANSFER JOURNAL 2"),
      replaced("RANGE 3 4 5 1", "RANGE 3 4 5"),
      replaced("RANGE 3 4 5 1", "RANGE 4 3 5 1"),  // end before start
      replaced("RANGE 3 4 5 1", "RANGE 3 5 5 1"),  // three gages, two records
      replaced("RENAME C G-3 N G-2 3", "RENAME X G-3 N G-2 3"),
      replaced("RENAME C G-3 N G-2 3", "RENAME C G-3 N G-2"),
      replaced("RENAME C G-3 N G-2 3", "RENAME C G-3 N ..\\CAL.PTH 3"),  // only gage files are renamed
      replaced("RENAME C G-3 N G-2 3", "RENAME C GAGE-LIB N G-2 3"),
      replaced("RENAME C G-3 N G-2 3", "RENAME C G- N G-2 3"),
      replaced("APPEND 4141", "APPEND 41"),
      replaced("APPEND 4141", "APPEND 4g41"),
      replaced("LIBRARY 3", "LIBRARY 4"),
      replaced("RANGE 3 4 5 1", "RANGE 3 4 6 1"),  // six gages less two moved are not three
  };
  for (const auto& c : cases) EXPECT_FALSE(decodeJournal(c).has_value()) << c;
}

}  // namespace
}  // namespace relocation
