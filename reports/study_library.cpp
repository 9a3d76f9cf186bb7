#include "reports/study_library.h"

#include <cctype>
#include <fstream>
#include <iterator>
#include <sstream>

#include "reports/report_error.h"
#include "workbench/gage_library.h"
#include "workbench/record_fields.h"

namespace reports {

namespace fs = std::filesystem;
using workbench::StudyText;

namespace {

// A gage number as typed on a command line or held in a record, for comparing.
std::string bareNumber(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  return workbench::trimTrailingBlanks(s);
}

}  // namespace

bool sameGageNumber(std::string_view a, std::string_view b) {
  const std::string x = bareNumber(a), y = bareNumber(b);
  if (x.size() != y.size()) return false;
  for (std::size_t i = 0; i < x.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(x[i])) != std::toupper(static_cast<unsigned char>(y[i])))
      return false;
  return true;
}

DataDirectory::DataDirectory(const fs::path& directory) : directory_(directory), files_(directory) {
  std::error_code ec;
  if (!fs::exists(directory, ec)) throw ReportError("data directory " + directory.string() + " does not exist");
  if (!fs::is_directory(directory, ec))
    throw ReportError("data directory " + directory.string() + " is not a directory");
}

namespace {

// A file of the directory that is there but cannot be read as one: a
// directory, FIFO, device or link to nothing.
void refuseSpecialFile(const fs::path& p) {
  if (const std::string kind = console::specialFileKind(p); !kind.empty())
    throw ReportError(p.string() + " is " + kind + ", not a file of records");
}

}  // namespace

std::optional<std::size_t> DataDirectory::size(std::string_view name) const {
  std::error_code ec;
  const fs::path p = files_.hostPath(name);
  refuseSpecialFile(p);
  if (!fs::is_regular_file(p, ec)) return std::nullopt;
  const auto bytes = fs::file_size(p, ec);
  if (ec) throw ReportError("cannot read " + p.string() + ": " + ec.message());
  return static_cast<std::size_t>(bytes);
}

std::optional<std::vector<std::string>> DataDirectory::records(std::string_view name, std::size_t recordLength,
                                                               std::size_t maxRecords) const {
  const fs::path p = files_.hostPath(name);
  refuseSpecialFile(p);
  std::error_code ec;
  if (!fs::is_regular_file(p, ec)) return std::nullopt;
  // Only the records that are ever used are read: a file of any size is
  // read in bounded memory.
  std::string bytes;
  try {
    bytes = console::readHostFile(p, maxRecords * recordLength);
  } catch (const console::DeviceFault& e) {
    throw ReportError("cannot read " + p.string() + ": " + e.what());
  }
  // Rounded to the nearest whole record, as the programs count them.
  const std::size_t count = std::min((bytes.size() + recordLength / 2) / recordLength, maxRecords);
  std::vector<std::string> out;
  out.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    std::string r = bytes.substr(std::min(bytes.size(), i * recordLength), recordLength);
    r.resize(recordLength, ' ');
    out.push_back(std::move(r));
  }
  return out;
}

int studyNumberOf(const std::string& text) {
  std::size_t used = 0;
  int n = 0;
  try {
    n = std::stoi(text, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  if (used != text.size() || n < 1 || n > 999) throw ReportError("study number " + text + " is not 1 to 999");
  return n;
}

std::vector<GageEntry> gagesOf(const DataDirectory& dir, const ProgramFiles& program) {
  std::vector<GageEntry> gages;
  const auto records = dir.records(program.library, workbench::kGageRecordLength, workbench::kMaxGages);
  if (!records) return gages;
  const std::size_t n = std::min<std::size_t>(records->size(), workbench::kMaxGages);
  for (std::size_t i = 0; i < n; ++i) {
    const std::string& r = (*records)[i];
    if (r.front() != workbench::kGageInUse) continue;
    gages.push_back({static_cast<int>(i + 1), workbench::splitGageRecord(r, program.keepsDataSource)});
  }
  return gages;
}

std::optional<std::string> libraryDamage(const DataDirectory& dir, const ProgramFiles& program) {
  const auto bytes = dir.size(program.library);
  if (!bytes || *bytes % workbench::kGageRecordLength == 0) return std::nullopt;
  return program.library + " is cut short: " + std::to_string(*bytes) + " bytes, not a whole number of " +
         std::to_string(workbench::kGageRecordLength) + "-byte gage records";
}

GageEntry findGage(const DataDirectory& dir, const ProgramFiles& program, std::string_view number,
                   std::string_view whenMissing) {
  const std::string wanted = bareNumber(number);
  std::vector<GageEntry> found;
  for (GageEntry& g : gagesOf(dir, program))
    if (sameGageNumber(g.gage.number, wanted)) found.push_back(std::move(g));
  if (found.empty()) {
    const auto damage = libraryDamage(dir, program);
    throw ReportError("no gage " + wanted + " in " + program.program + (damage ? " (" + *damage + ")" : "") +
                      std::string(whenMissing));
  }
  if (found.size() > 1) {
    std::ostringstream text;
    text << "gage " << wanted << " stands " << found.size() << " times in " << program.library
         << " (records";
    for (const GageEntry& g : found) text << ' ' << g.record;
    text << ")";
    throw ReportError(text.str());
  }
  return found.front();
}

std::vector<StudyEntry> studiesOf(const DataDirectory& dir, const ProgramFiles& program, int gageRecord) {
  std::vector<StudyEntry> studies;
  const auto records = dir.records(workbench::studyIndexName(program.prefix, gageRecord), workbench::kIndexRecordLength,
                                   workbench::kMaxStudyNumber + 1);
  if (!records || records->empty()) return studies;
  workbench::IndexEntries entries;
  const std::size_t n = std::min<std::size_t>(records->size() - 1, workbench::kMaxStudyNumber);
  for (std::size_t i = 1; i <= n; ++i) entries.push_back(workbench::splitIndexEntry((*records)[i]));
  for (int s : workbench::studyChain(entries, workbench::kMaxStudyNumber))
    studies.push_back({s, entries[static_cast<std::size_t>(s - 1)]});
  return studies;
}

StudyFile readStudy(const DataDirectory& dir, const ProgramFiles& program, int gageRecord, int study) {
  for (const StudyEntry& s : studiesOf(dir, program, gageRecord))
    if (s.number == study) return readStudy(dir, program, gageRecord, s);
  throw ReportError("no study " + std::to_string(study) + " of this gage");
}

StudyFile readStudy(const DataDirectory& dir, const ProgramFiles& program, int gageRecord, const StudyEntry& study) {
  StudyFile file;
  file.gageRecord = gageRecord;
  file.study = study;
  const std::string name = workbench::studyDataName(program.prefix, gageRecord, study.number);
  const auto records = dir.records(name, workbench::kStudyRecordLength, kMaxStudyFileRecords);
  if (!records || records->empty()) throw ReportError("study file " + name + " is missing or empty");

  file.texts[static_cast<std::size_t>(StudyText::Date)] = file.study.entry.date;
  file.texts[static_cast<std::size_t>(StudyText::PartNumber)] = file.study.entry.partNumber;
  file.texts[static_cast<std::size_t>(StudyText::Characteristic)] = file.study.entry.characteristic;
  workbench::splitStudyHeader(*program.header, records->front(), [&](StudyText t, std::string v) {
    file.texts[static_cast<std::size_t>(t)] = std::move(v);
  });
  file.dataRecords.assign(records->begin() + 1, records->end());
  const auto bytes = dir.size(name);
  file.lastRecordCutShort = bytes && *bytes % workbench::kStudyRecordLength != 0;
  return file;
}

}  // namespace reports
