#pragma once
// A random-access file of fixed-length records as the gage and study
// operations use it: every operation is a file step (file_step.h) with its
// own location code, so a retry after F10 repeats just the failed step, and
// a save without a screen learns which step failed.

#include <cstddef>
#include <string>
#include <string_view>

#include "workbench/study_session.h"

namespace workbench {

class RecordFile {
 public:
  // Opens (and creates, when missing) the data file `name`.
  RecordFile(StudySession& session, std::string name, std::size_t recordLength, int openLocation);
  ~RecordFile();
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;

  // Number of records: the length divided by the record length, rounded to
  // the nearest whole number, as every file of the suite has always been
  // counted. A trailing part of less than half a record (such as the end
  // mark an editor leaves) is not a record, and the next record written
  // there replaces it; a larger part is read with blanks where the file ends.
  long records(int location);
  // Record n, always recordLength bytes.
  std::string read(long n, int location);
  void write(long n, std::string_view data, int location);
  // Records n, n + 1, ... (each recordLength bytes) in one write.
  void writeRecords(long n, std::string_view records, int location);
  void close(int location);
  const std::string& name() const { return name_; }

 private:
  StudySession& session_;
  std::string name_;
  std::size_t recordLength_;
  int handle_ = 0;
};

}  // namespace workbench
