#include "workbench/record_file.h"

#include "workbench/record_fields.h"

namespace workbench {

RecordFile::RecordFile(StudySession& session, std::string name, std::size_t recordLength,
                       int openLocation)
    : session_(session), name_(std::move(name)), recordLength_(recordLength) {
  const std::string path = session.dataFile(name_);
  handle_ = session.runStep(openLocation, name_, [&] { return session_.files().open(path, recordLength_); });
}

RecordFile::~RecordFile() {
  if (handle_ == 0) return;
  try {
    session_.files().close(handle_);
  } catch (...) {
    // Leaving a scope early (the ErrorTrap restarting or ending the
    // program): every file is closed by that path anyway.
  }
}

long RecordFile::records(int location) {
  return session_.runStep(location, name_, [&] { return session_.files().recordCount(handle_); });
}

std::string RecordFile::read(long n, int location) {
  const std::string r = session_.runStep(location, name_, [&] { return session_.files().readRecord(handle_, n); });
  return rawField(r, 0, recordLength_);
}

void RecordFile::write(long n, std::string_view data, int location) {
  session_.runStep(location, name_, [&] { session_.files().writeRecord(handle_, n, data); });
}

void RecordFile::writeRecords(long n, std::string_view records, int location) {
  session_.runStep(location, name_, [&] { session_.files().writeRecords(handle_, n, records); });
}

void RecordFile::close(int location) {
  session_.runStep(location, name_, [&] { session_.files().close(handle_); });
  handle_ = 0;
}

}  // namespace workbench
