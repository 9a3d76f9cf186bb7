// MSR-ATT in a real terminal, from MSR-HUB's Study menu: a go / no-go gage
// and its attribute study (2 appraisers, 4 parts, 2 trials, a known
// standard) typed in appraiser by appraiser and saved, the agreement and
// kappa pages shown, the report printed to LPT1, the results handed to
// LEDGPOST, which logs them and starts MSR-ATT again on the same gage and
// study. The figures are worked out by hand in the comments.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/suite_directory.h"

namespace e2e {
namespace {

const std::string kAttributeTitle = "ATTRIBUTE AGREEMENT STUDY                 OPTION MENU";

// Standards G NG G NG. Appraiser A: G G, NG NG, G G, G NG; B: G G, NG G,
// G G, NG NG. Each appraiser's page: the standards, then trial 1 of parts 1
// to 4, then trial 2.
const std::vector<std::string> kAppraiserA = {"g", "ng", "g", "ng", "g", "ng", "g", "g", "g", "ng", "g", "ng"};
const std::vector<std::string> kAppraiserB = {"g", "ng", "g", "ng", "g", "g", "g", "ng"};

class AttributeStudyProgram : public SuiteTest {};

TEST_F(AttributeStudyProgram, GoNoGoStudyTypedInByAppraiserReportedPrintedAndTransferred) {
  ASSERT_NO_FATAL_FAILURE(startFromStudyMenu("MSR-ATT"));

  ASSERT_NO_FATAL_FAILURE(createFirstGage(kAttributeTitle, "p-5", "plug gage", "go/no-go", "DATA/GAT-LIB"));

  // The template: date kept, part number, characteristic, then 2
  // appraisers, 4 parts, 2 trials, binary kept, accept rating G, a known
  // standard.
  terminal->keys({"F7"});
  ASSERT_TRUE(terminal->waitForText(2, 9, "STUDY DETAIL"));
  terminal->keys({"Enter"});
  for (const char* value : {"bore 12", "diameter"}) enter(value);
  ASSERT_TRUE(terminal->waitForText(7, 2, "Number of Appraisers (1-5):"));
  terminal->keys({"DC"});
  enter("2");
  terminal->keys({"DC", "DC"});
  enter("4");
  terminal->keys({"DC"});
  enter("2");
  terminal->keys({"Enter"});
  enter("g");
  terminal->keys({"DC"});
  enter("y");
  terminal->keys({"F5"});
  ASSERT_TRUE(terminal->waitForText(2, 65, "EDIT"));
  ASSERT_EQ(read("DATA/GAT-1.1").substr(0, 11), "2 4 2 BG  Y");

  terminal->keys({"F7"});
  ASSERT_TRUE(terminal->waitForText(2, 9, "ATTRIBUTE AGREEMENT STUDY - RATINGS"));
  for (const std::string& value : kAppraiserA) enter(value);
  // Ctrl+PgDn: appraiser B's page, the standards typed on A's shown.
  terminal->keys({"C-NPage"});
  ASSERT_TRUE(terminal->waitForText(15, 2, "APPRAISER B"));
  EXPECT_TRUE(terminal->waitForText(6, 12, "NG"));
  terminal->keys({"Enter", "Enter", "Enter", "Enter"});
  for (const std::string& value : kAppraiserB) enter(value);
  terminal->keys({"F5"});
  ASSERT_TRUE(terminal->waitForText(2, 65, "EDIT DATA"));
  const std::string study = read("DATA/GAT-1.1");
  ASSERT_EQ(study.size(), 5 * 140u);
  EXPECT_EQ(study.substr(140, 25), " G  G  G           G  G  ");
  EXPECT_EQ(study.substr(4 * 140, 25), " NG G  NG          NG NG ");
  ASSERT_NO_FATAL_FAILURE(backToOptionMenu(kAttributeTitle));

  // Within and against the standard each appraiser agrees on 3 of 4 parts,
  // 19.41 to 99.37 %; all four ratings agree on parts 1 and 3, 6.76 to
  // 93.24 %. Fleiss' kappa between: mean P 0.75, chance 0.53125, 0.4667.
  terminal->keys({"F8"});
  ASSERT_TRUE(terminal->waitForText(3, 9, "ATTRIBUTE AGREEMENT REPORT"));
  EXPECT_TRUE(terminal->waitForText(14, 2, "A           3/4     75.00   19.41-99.37     3/4     75.00   19.41-99.37"));
  EXPECT_TRUE(terminal->waitForText(19, 2, "Between     2/4     50.00   6.76-93.24      Verdict:  Unacceptable"));
  terminal->keys({"K"});
  ASSERT_TRUE(terminal->waitForText(3, 9, "ATTRIBUTE AGREEMENT REPORT - DETAIL"));
  EXPECT_TRUE(terminal->waitForText(11, 2, "Between     0.4667"));
  terminal->keys({"Escape"});
  ASSERT_TRUE(terminal->waitForText(3, 9, "ATTRIBUTE AGREEMENT REPORT"));

  ASSERT_NO_FATAL_FAILURE(printReport());
  const std::string printout = read("LPT1");
  EXPECT_NE(printout.find("\r\nA            75.00 19.41-99.37     25.00 0.63-80.59      0.00 0.00-60.24\r\n"),
            std::string::npos)
      << printout;
  EXPECT_EQ(printout.back(), '\f');

  // A and B are as effective, 75 %: A, the first, is named; each rated one
  // of the four ratings of the NG parts G (25 %) and none of the G parts NG.
  ASSERT_NO_FATAL_FAILURE(transferAndResume({"MSR-ATT",
                                             {"Between: 50           Fleiss Kappa: .4667    ",
                                              "All vs Std: 50 (6.76-93.24)                  ",
                                              "Worst: A Eff 75 Miss 25 FA 0                 ",
                                              "Lowest Within: A 75                          ",
                                              "Verdict: Unacceptable                        "},
                                             3, 9, "ATTRIBUTE AGREEMENT REPORT"}));
  EXPECT_TRUE(terminal->waitForText(5, 18, "P-5"));
  EXPECT_TRUE(terminal->waitForText(20, 46, "2/4"));
  ASSERT_NO_FATAL_FAILURE(leaveToMainMenu(kAttributeTitle));
}

}  // namespace
}  // namespace e2e
