#pragma once
// What the report tool knows of each study program: its code on the command
// line, where its files are, and its method's side of the tool (report
// model, options, import), all from the suite's list of study programs. The
// tool names no method: each method describes its studies in the kit's
// report model (methodkit/report_side.h).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "methodkit/report_side.h"
#include "reports/study_library.h"
#include "workbench/study_program_description.h"
#include "workbench/study_session.h"

namespace reports {

using namespace methodkit;  // the report model, which the tool renders

struct MethodExport {
  std::string code;     // "AVR", as given on the command line
  std::string program;  // the program's name, from its row of the program table
  ProgramFiles files;
  const workbench::StudyProgramDescription* description = nullptr;
  std::unique_ptr<workbench::StudyMethod> (*makeMethod)() = nullptr;
  methodkit::ReportSide side;
};

// The study programs the tool knows, in the order of the program table.
const std::vector<MethodExport>& methodExports();
// The program of a code (as the command line gives it, in any case); a ReportError naming
// the codes otherwise.
const MethodExport& methodExport(std::string_view code);
// The codes of the programs, the last after "or", for the help of a command.
std::string programCodes();

// The report of one study: the method's model with the program's name and
// the method's line.
StudyReport exportStudy(const MethodExport& program, const StudyFile& study, const GageEntry& gage,
                        const ReportOptionValues& options);

}  // namespace reports
