#pragma once
// The start of a study program's screen rig: gage record 1 with its study 1
// in memory as a retrieve leaves them, the data directory DATA, the report
// heading "ACME GAGE LAB", and the method's data entry and report run on a
// key script.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "console/program_start.h"
#include "study_session_rig.h"
#include "workbench/gage_operations.h"
#include "workbench/hand_off.h"
#include "workbench/study_session.h"

namespace testsupport {

// Gage record 1 as the rig's Workspace holds it.
struct RigGage {
  std::string number;
  std::string name;
  std::string type;
};

// A field of the study detail typed over (after `enters` Enters) and F5:
// saved, the file's bytes at offset, width; or refused with its rule.
struct StudyFieldCase {
  int enters;
  std::string typed;
  std::size_t offset, width;
  bool saved;
  std::string rule = {};
};

template <class Method>
struct StudyScreenRig : StudySessionRig<Method> {
  StudyScreenRig(const workbench::StudyProgramDescription& program, const RigGage& gage, const std::string& studyDate)
      : StudySessionRig<Method>(program) {
    openFirstStudy(this->p, this->session, gage.number);
    this->session.config.reportHeading = "ACME GAGE LAB";
    workbench::Workspace& w = this->session.workspace;
    w.gageName = gage.name;
    w.gageType = gage.type;
    w.studyLoaded = true;
    w.studyDate = studyDate;
  }

  bool entry(const std::string& script) {
    return this->run(script, [&](workbench::StudySession& s) { this->method.dataEntry(s); });
  }
  bool report(const std::string& script) {
    return this->run(script, [&](workbench::StudySession& s) { this->method.report(s); });
  }
  // The program the report started, empty when it started none.
  std::string reportStarted(const std::string& script) {
    try {
      report(script);
    } catch (const console::ProgramStarted& started) {
      return started.name;
    }
    return {};
  }

  std::string row(int r) const { return this->p.con.row(r); }

  // A new gage with the number saved, and its first study with it.
  void newGageSaved(const std::string& number) {
    workbench::clearWorkspace(this->session);
    this->session.workspace.gageNumber = number;
    workbench::gageSave(this->session);
  }
  // On the study detail: `enters` Enters to a field, the text typed over
  // it, and F5; true when it returned before the keys were used up.
  bool studyFieldTyped(int enters, const std::string& typed) {
    std::string keys;
    for (int i = 0; i < enters; ++i) keys += "{Enter}";
    return this->run(keys + typed + "{F5}", workbench::studies);
  }
  // A save of the study detail refused: INVALID DATA, the rule on the
  // bottom row, and the study file (of DATA) as it was before.
  void expectRefused(const std::string& rule, const std::string& file, const std::string& before) {
    EXPECT_EQ(this->text(2, 65, 13), "INVALID DATA ");
    EXPECT_EQ(row(25), (rule + std::string(80, ' ')).substr(0, 80));
    EXPECT_EQ(this->readData(file), before);
  }

  // What the report's T wrote to HANDOFF.DAT for LEDGPOST.
  std::optional<workbench::HandOffValues> handOff() {
    return workbench::decodeHandOff(this->p.readFile(workbench::kHandOffFile));
  }

  // The report refused while the study's data is not in memory: it returns
  // before the next key, its notice on row 17.
  void expectReportNeedsSavedData() {
    this->session.workspace.dataLoaded = false;
    EXPECT_TRUE(report("x"));
    EXPECT_EQ(this->text(17, 15, 41), "No Study Data in Memory for Current Gage.");
  }
};

}  // namespace testsupport
