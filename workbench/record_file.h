#pragma once
// A random-access file of fixed-length records as the gage and study
// operations use it: every operation goes through the ErrorTrap with its own
// location code, so a retry after F10 repeats just the failed step.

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

  // Number of records. A trailing part of a record (a file whose length is
  // not a multiple of the record length) counts as a record: it is read with
  // blanks where the file ends and no new record is laid over it.
  long records(int location);
  // Record n, always recordLength bytes.
  std::string read(long n, int location);
  void write(long n, std::string_view data, int location);
  void close(int location);

 private:
  StudySession& session_;
  std::size_t recordLength_;
  int handle_ = 0;
};

}  // namespace workbench
