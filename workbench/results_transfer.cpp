#include "workbench/results_transfer.h"

namespace workbench {

void transferResults(StudySession& session, const std::array<std::string, 5>& resultLines,
                     int location) {
  HandOffValues& v = session.handOff;
  v.dataPath = session.config.dataPath;
  v.reportHeading = session.config.reportHeading;
  v.displayMode = session.config.displayMode;
  v.resumeFlag = static_cast<std::int16_t>(session.program.resumeFlag);
  for (std::size_t i = 0; i < resultLines.size(); ++i) {
    std::string line = resultLines[i].substr(0, kResultLineLength);
    line.resize(kResultLineLength, ' ');
    v.resultLines[i] = line;
  }
  v.studyDate = session.workspace.studyDate;
  v.gageRecordNumber = static_cast<std::int16_t>(session.workspace.gageRecordNumber);
  v.studyPosition = static_cast<std::int16_t>(session.workspace.studyPosition);

  const std::string encoded = encodeHandOff(v);
  session.trap.run(location, [&] { session.files().writeText(kHandOffFile, encoded); });
  session.trap.run(location + 1, [&] {
    session.files().closeAll();
    const int code = session.platform.starter.start("LEDGPOST");
    throw console::DeviceFault(code, "LEDGPOST could not be started");
  });
}

}  // namespace workbench
