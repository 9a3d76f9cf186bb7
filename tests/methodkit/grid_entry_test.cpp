// The grid data entry on two grids of other shapes than the long method's:
// five operator columns at 12 x operator, and a master row 0 above the
// trials of each part column at 11 x part.

#include "methodkit/grid_entry.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>

#include "virtual_platform.h"
#include "methodkit/entry_position.h"
#include "workbench/field_editor.h"
#include "workbench/suite_programs.h"

namespace methodkit {
namespace {

// The InfoLine of the cell the grid last showed: operator and part on a grid
// without a master row, trial (0: the master) and part on one with it.
struct PositionMethod : workbench::StudyMethod {
  EntryPosition at;
  std::string infoLineText(const workbench::StudySession& s, int) const override {
    if (at.master) return studyLabel(s) + "    MASTER MEAS.   PART: " + std::to_string(at.part);
    return studyLabel(s) + "    OPER: " + operatorLetter(at.operatorIndex) + "  PART: " + twoPlaces(at.part);
  }
};

// rows x columns cells; row 0 is used when the layout starts there.
class FakeGrid : public GridEntry {
 public:
  FakeGrid(GridLayout layout, int rows, int columns, EntryPosition& position)
      : layout_(layout), rows_(rows), columns_(columns), position_(position) {}
  const GridLayout& layout() const override { return layout_; }
  int rows() const override { return rows_; }
  int columns() const override { return columns_; }
  std::string& cell(const GridCell& at) override {
    return cells_.at(static_cast<std::size_t>(at.row * 10 + at.column));
  }
  void drawLabels(workbench::StudySession& session, int) override { session.screen().printAt(4, 2, "LABELS"); }
  void showPosition(const GridCell& at) override {
    // A grid with a master row has a part per column, the others a part per row.
    position_.operatorIndex = at.column;
    position_.part = layout_.firstRow == 0 ? at.column : at.row;
    position_.trial = at.row;
    position_.master = layout_.firstRow == 0 && at.row == 0;
  }
  void clear() override {
    for (auto& c : cells_) c.clear();
  }

 private:
  GridLayout layout_;
  int rows_, columns_;
  EntryPosition& position_;
  std::array<std::string, 200> cells_{};
};

struct Rig {
  explicit Rig(std::string_view name)
      : program(workbench::describeStudyProgram(name)), session(p.platform, program, method) {
    program.screens[3].drawn = true;
    std::filesystem::create_directory(p.dir.path() / "DATA");
    session.config.dataPath = "DATA";
    session.colours = workbench::screenColoursFor("");
    session.workspace.gageRecordNumber = 1;
    session.workspace.gageNumber = "G-5";
    session.workspace.gageStatus = workbench::kGageEdit;
    session.workspace.studyNumber = 1;
  }
  bool run(const std::string& script, GridEntry& grid) {
    return p.runScript(script, [&] { gridDataEntry(session, grid); });
  }
  int cursorRow() const { return p.con.screen().cursorRow(); }
  int cursorCol() const { return p.con.screen().cursorCol(); }

  testsupport::VirtualPlatform p;
  workbench::StudyProgramDescription program;
  PositionMethod method;
  workbench::StudySession session;
};

std::string times(const std::string& keys, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += keys;
  return out;
}

const GridLayout kFiveOperators{.infoRow = 17,
                                .firstRow = 1,
                                .rowOrigin = 4,
                                .columnStep = 12,
                                .cellWidth = 8,
                                .clearedRow = 1,
                                .exitKeys = workbench::exit_keys::kGrid};

TEST(GridEntry, FiveOperatorColumnsAllOnTheScreenAndTheCursorGoesDownEachColumn) {
  Rig rig("MSR-RNG");
  FakeGrid grid(kFiveOperators, 3, 5, rig.method.at);
  grid.cell({1, 2, 5}) = "7.5     ";
  ASSERT_FALSE(rig.run("", grid));
  EXPECT_EQ(rig.p.con.text(4, 2, 6), "LABELS");
  EXPECT_EQ(rig.p.con.text(6, 60, 8), "7.5" + std::string(5, workbench::kFillChar));
  EXPECT_EQ(rig.p.con.text(2, 65, 12), "ENTER DATA  ");
  EXPECT_EQ(rig.p.con.text(17, 35, 30), "STUDY #:     OPER: A  PART:  1");

  struct Case {
    std::string keys;
    int row, column;
  };
  const Case cases[] = {
      {"{Enter}{Enter}{Enter}", 5, 24},              // the last part of A goes on to part 1 of B
      {"{Enter}{Enter}{Enter}{Up}", 7, 12},          // and back up to the last part of A
      {"{CtrlLeft}", 5, 12},                         // nothing before the first cell
      {times("{Down}", 16), 7, 60},                  // nothing after the last of 15 cells
  };
  for (const Case& c : cases) {
    ASSERT_FALSE(rig.run(c.keys, grid)) << c.keys;
    EXPECT_EQ(rig.cursorRow(), c.row) << c.keys;
    EXPECT_EQ(rig.cursorCol(), c.column) << c.keys;
  }
}

TEST(GridEntry, MasterRowFirstAndF9ReturnsToTheFirstTrial) {
  Rig rig("MSR-SLP");
  const GridLayout layout{.infoRow = 20,
                          .firstRow = 0,
                          .rowOrigin = 6,
                          .columnStep = 11,
                          .cellWidth = 8,
                          .clearedRow = 1,
                          .exitKeys = workbench::exit_keys::kGrid};
  FakeGrid grid(layout, 2, 2, rig.method.at);
  ASSERT_FALSE(rig.run("", grid));
  EXPECT_EQ(rig.cursorRow(), 6);  // the master of part 1
  EXPECT_EQ(rig.cursorCol(), 11);
  EXPECT_EQ(rig.p.con.text(20, 35, 35), "STUDY #:     MASTER MEAS.   PART: 1");
  ASSERT_FALSE(rig.run("1{Enter}2{Enter}3{Enter}4{Enter}", grid));
  EXPECT_EQ(grid.cell({1, 0, 1}), "1");
  EXPECT_EQ(grid.cell({1, 2, 1}), "3");
  EXPECT_EQ(grid.cell({1, 0, 2}), "4");
  EXPECT_EQ(rig.cursorRow(), 7);  // trial 1 of part 2
  EXPECT_EQ(rig.cursorCol(), 22);

  // F9: N keeps the texts, Y empties them; either way trial 1 of part 1.
  ASSERT_FALSE(rig.run("{Enter}{F9}", grid));
  EXPECT_EQ(rig.p.con.text(19, 3, 32), "Any Data NOT Saved will be Lost.");
  ASSERT_FALSE(rig.run("{Enter}{F9}N", grid));
  EXPECT_EQ(grid.cell({1, 0, 1}), "1");
  EXPECT_EQ(grid.cell({1, 1, 1}), "2");
  EXPECT_EQ(rig.cursorRow(), 7);
  EXPECT_EQ(rig.cursorCol(), 11);
  ASSERT_FALSE(rig.run("{F9}Y", grid));
  EXPECT_EQ(grid.cell({1, 1, 1}), "");
}

TEST(GridEntry, MarkCellsTakeUpToThreeLettersOrDigitsUpperCasedAsTyped) {
  Rig rig("MSR-RNG");
  GridLayout layout = kFiveOperators;
  layout.cellType = GridCellType::Mark;
  layout.cellWidth = 8;  // a mark is never wider than three
  FakeGrid grid(layout, 3, 2, rig.method.at);
  grid.cell({1, 3, 1}) = "OK";
  ASSERT_FALSE(rig.run("", grid));
  EXPECT_EQ(rig.p.con.text(7, 12, 4), "OK" + std::string(1, workbench::kFillChar) + " ");

  struct Case {
    std::string typed;
    std::string mark;
    std::string shown;  // the cell as the screen shows it while typed
  };
  const Case cases[] = {
      {"g", "G", "G"},
      {"ng", "NG", "NG"},
      {"abcd", "ABC", "ABC"},      // the fourth character is not taken
      {"-2", "-2", "-2"},          // an ordinal grade
      {"1.5+", "15", "15"},        // no decimal point or plus sign in a mark
      {"a b", "AB", "AB"},         // nor a blank
  };
  for (const Case& c : cases) {
    ASSERT_FALSE(rig.run(c.typed, grid)) << c.typed;
    EXPECT_EQ(rig.p.con.text(5, 12, 4), workbench::padToWidth(c.shown, 3) + " ") << c.typed;
    ASSERT_FALSE(rig.run(c.typed + "{Enter}", grid)) << c.typed;
    EXPECT_EQ(grid.cell({1, 1, 1}), c.mark) << c.typed;
    grid.cell({1, 1, 1}).clear();
  }
}

TEST(GridEntry, WithoutAStudyOnlyTheNotice) {
  Rig rig("MSR-RNG");
  rig.session.workspace.studyNumber = 0;
  FakeGrid grid(kFiveOperators, 3, 5, rig.method.at);
  ASSERT_TRUE(rig.run("x", grid));
  EXPECT_EQ(rig.p.con.text(17, 11, 21), "No Study in Memory.  ");
}

}  // namespace
}  // namespace methodkit
