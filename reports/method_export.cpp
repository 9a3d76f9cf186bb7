#include "reports/method_export.h"

#include "reports/csv_table.h"
#include "reports/report_error.h"
#include "methodkit/study_program_code.h"
#include "workbench/suite_programs.h"

namespace reports {

namespace {

ProgramFiles filesOf(const workbench::StudyProgramDescription& p) {
  return {p.libraryName, p.filePrefix, p.libraryKeepsGageMark, &p.studyHeader, p.programName};
}

// The codes, the last after "or" when lastWithOr.
std::string codes(bool lastWithOr) {
  std::string known;
  const auto& all = methodExports();
  for (std::size_t i = 0; i < all.size(); ++i)
    known += (i == 0 ? "" : lastWithOr && i + 1 == all.size() ? " or " : ", ") + all[i].code;
  return known;
}

}  // namespace

const std::vector<MethodExport>& methodExports() {
  static const std::vector<MethodExport> methods = [] {
    std::vector<MethodExport> all;
    for (const workbench::SuiteProgram* row : workbench::studyPrograms()) {
      const methodkit::StudyProgramCode& code = methodkit::studyProgramCode(row->name);
      if (!code.reportSide) continue;  // a program the tool does not offer
      const workbench::StudyProgramDescription& d = code.program();
      // Its code is what follows the dash of the program's name.
      all.push_back({d.programName.substr(d.programName.find('-') + 1), d.programName, filesOf(d), &d, code.makeMethod,
                     code.reportSide()});
    }
    return all;
  }();
  return methods;
}

const MethodExport& methodExport(std::string_view code) {
  for (const MethodExport& m : methodExports())
    if (m.code == upperCase(std::string(code))) return m;
  throw ReportError("unknown program " + std::string(code) + " (one of " + codes(false) + ")");
}

std::string programCodes() { return codes(true); }

StudyReport exportStudy(const MethodExport& program, const StudyFile& study, const GageEntry& gage,
                        const ReportOptionValues& options) {
  StudyReport r = program.side.build(study, gage, options);
  r.program = program.program;
  r.method = program.side.method;
  return r;
}

}  // namespace reports
