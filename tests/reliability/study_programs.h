#pragma once
// The study programs the reliability tests cover: one line each. A line
// names the program (its description and method come from the program
// table's code, methodkit::studyProgramCode) and, where the method has
// them, the keys of its own save paths, typed from the OptionMenu with gage
// record 1 and its study 1 (with the measurements of `prepare`) in memory.

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "methodkit/study_program_code.h"
#include "workbench/study_program_description.h"
#include "workbench/study_session.h"

namespace reliability {

// A save path of a method: the keys that lead to the save, the key that
// saves, and the keys that lead back out of the program afterwards.
struct MethodSavePath {
  std::string name;
  std::string reach;
  std::string save;
  std::string finish;
  // Keys run before, from the program's start, on the prepared files.
  std::string setup = "";
};

struct StudyProgramUnderTest {
  StudyProgramUnderTest(std::string_view name, std::string prepareKeys, std::vector<MethodSavePath> paths,
                        bool readsLong = false)
      : program(methodkit::studyProgramCode(name).program),
        makeMethod(methodkit::studyProgramCode(name).makeMethod),
        prepare(std::move(prepareKeys)),
        savePaths(std::move(paths)),
        readsLongMethodStudy(readsLong) {}

  const workbench::StudyProgramDescription& (*program)();
  std::function<std::unique_ptr<workbench::StudyMethod>()> makeMethod;
  // From the study detail of the gage's first study: the template and the
  // measurements the method's save paths start from ("" when none).
  std::string prepare;
  std::vector<MethodSavePath> savePaths;
  // Whether the program reads a long method study (gage 1 of GLN-LIB, made
  // by MSR-AVR before `prepare`), whose files it never writes.
  bool readsLongMethodStudy = false;
};

// The long method's template (2 operators, 2 parts, 2 trials) and readings,
// saved in the data entry; its report verifies and can be printed and
// transferred.
inline const std::string kLongPrepare =
    "{Enter}P-1{Enter}OD{Enter}MM{Enter}1.0{Enter}1.5{Enter}0.6{Enter}"
    "{Del}{Del}2{Enter}{Del}{Del}2{Enter}{Del}{Del}2{Enter}{F5}"
    "{F7}1.20{Enter}1.30{Enter}1.22{Enter}1.31{Enter}{PgDn}1.21{Enter}1.32{Enter}1.23{Enter}1.30{Enter}{F5}"
    "{Esc}";

// The short method's template (2 operators, 5 parts) and readings, saved
// in the data entry; its report can be printed and transferred.
inline const std::string kShortPrepare =
    "{Enter}P-1{Enter}OD{Enter}MM{Enter}0.5{Enter}1.0{Enter}0.4662{Enter}"
    "{Del}{Del}2{Enter}{Del}{Del}5{Enter}J. SMITH{F5}"
    "{F7}0.85{Enter}0.75{Enter}1.00{Enter}0.45{Enter}0.50{Enter}0.80{Enter}0.70{Enter}0.95{Enter}0.55{Enter}0.60{Enter}"
    "{F5}{Esc}";

// The linearity template (3 parts, 2 trials, a process spread) and the
// master and readings of each part; its report can be printed and
// transferred.
inline const std::string kLinearityPrepare =
    "{Enter}P-1{Enter}OD{Enter}MM{Enter}{Enter}6{Enter}{Del}{Del}3{Enter}{Del}{Del}2{Enter}{F5}"
    "{F7}2.00{Enter}2.10{Enter}1.90{Enter}4.00{Enter}4.20{Enter}3.90{Enter}6.00{Enter}6.10{Enter}5.80{Enter}"
    "{F5}{Esc}";

// The accuracy template (3 repeated measurements) and its raw readings and
// master; its report can be printed and transferred.
inline const std::string kAccuracyPrepare =
    "{Enter}P-1{Enter}OD{Enter}MM{Enter}9.9{Enter}10.1{Enter}0.3{Enter}{Del}{Del}3{Enter}J. SMITH{F5}"
    "{F7}10.02{Enter}10.04{Enter}10.03{CtrlRight}10.00{F5}{Esc}";

// The Type 1 template (reference value and specification, K and the study
// variation as they come, 10 readings) and the readings of the master part;
// its report can be printed and transferred.
inline const std::string kType1Prepare =
    "{Enter}P-1{Enter}OD{Enter}MM{Enter}5.000{Enter}4.9{Enter}5.1{Enter}{Enter}{Enter}{Del}{Del}10{Enter}"
    "J. SMITH{F5}"
    "{F7}5.002{Enter}4.998{Enter}5.001{Enter}5.003{Enter}4.999{Enter}5.000{Enter}5.002{Enter}4.997{Enter}"
    "5.001{Enter}5.000{Enter}{F5}{Esc}";

// The nested template (specification, 2 operators, 2 parts each, 2
// readings) and each operator's readings; its report can be printed and
// transferred.
inline const std::string kNestedPrepare =
    "{Enter}P-1{Enter}OD{Enter}MM{Enter}1.0{Enter}1.5{Enter}{Enter}{Enter}"
    "{Del}{Del}2{Enter}{Del}{Del}2{Enter}{Del}2{Enter}{F5}"
    "{F7}1.20{Enter}1.30{Enter}1.22{Enter}1.31{Enter}{PgDn}1.21{Enter}1.32{Enter}1.23{Enter}1.30{Enter}{F5}"
    "{Esc}";

// The attribute template (2 appraisers, 2 parts, 2 trials, binary with the
// accept rating G and a known standard), the standards and appraiser A's
// ratings, then appraiser B's; its report can be printed and transferred.
inline const std::string kAttributePrepare =
    "{Enter}P-1{Enter}OD{Enter}{Del}2{Enter}{Del}{Del}2{Enter}{Del}2{Enter}{Enter}G{Enter}{Del}Y{Enter}J. SMITH{F5}"
    "{F7}G{Enter}NG{Enter}G{Enter}NG{Enter}G{Enter}NG{Enter}{CtrlPgDn}{Enter}{Enter}G{Enter}NG{Enter}G{Enter}G{Enter}"
    "{F5}{Esc}";

// F2 from the OptionMenu up to the choice of the long method study, whose
// Enter makes the accuracy gage and its study; then the master of each part.
inline const std::string kUseLongMethodStudy = "{F2}1{Enter}1";
inline const std::string kLongMethodMasters = "1.20{Enter}1.30";

inline const std::vector<StudyProgramUnderTest>& studyProgramsUnderTest() {
  static const std::vector<StudyProgramUnderTest> all = {
      {"MSR-AVR", kLongPrepare,
       {{"data", "{F3}1.25{Enter}", "{F5}", "{Esc}"},
        {"print", "{F8}{PgDn}{F7}", "P", "{Esc}{Esc}"},
        {"transfer", "{F8}{PgDn}{F7}", "T", ""}}},
      {"MSR-RNG", kShortPrepare,
       {{"data", "{F3}0.90{Enter}", "{F5}", "{Esc}"}, {"print", "{F8}", "P", "{Esc}"}, {"transfer", "{F8}", "T", ""}}},
      {"MSR-SLP", kLinearityPrepare,
       {{"data", "{F3}2.05{Enter}", "{F5}", "{Esc}"}, {"print", "{F8}", "P", "{Esc}"}, {"transfer", "{F8}", "T", ""}}},
      {"MSR-BIA", kAccuracyPrepare,
       {{"raw data", "{F3}10.01{Enter}", "{F5}", "{Esc}"},
        {"print", "{F8}", "P", "{Esc}"},
        {"transfer", "{F8}", "T", ""},
        {"F2 gage and study", kUseLongMethodStudy, "{Enter}", kLongMethodMasters + "{F5}{Esc}"},
        // The masters of the gage F2 made (gage 2, left without them).
        {"long method data", "{F4}2{Enter}Y{F3}" + kLongMethodMasters, "{F5}", "{Esc}",
         "{F4}1{Enter}Y" + kUseLongMethodStudy + "{Enter}{Esc}{Esc}Y"}},
       true},
      {"MSR-CGK", kType1Prepare,
       {{"readings", "{F3}5.001{Enter}", "{F5}", "{Esc}"}, {"print", "{F8}", "P", "{Esc}"}, {"transfer", "{F8}", "T", ""}}},
      {"MSR-ATT", kAttributePrepare,
       {{"ratings", "{F3}G{Enter}", "{F5}", "{Esc}"}, {"print", "{F8}", "P", "{Esc}"}, {"transfer", "{F8}", "T", ""}}},
      {"MSR-NST", kNestedPrepare,
       {{"readings", "{F3}1.25{Enter}", "{F5}", "{Esc}"}, {"print", "{F8}", "P", "{Esc}"}, {"transfer", "{F8}", "T", ""}}},
  };
  return all;
}

// The program of that name among them.
inline const StudyProgramUnderTest& programNamed(const std::string& name) {
  for (const StudyProgramUnderTest& under : studyProgramsUnderTest())
    if (under.program().programName == name) return under;
  throw std::logic_error(name + " is not under test");
}

}  // namespace reliability
