#include "outside/certlog_library.h"

#include "relocation/calibration_library.h"
#include "workbench/configuration.h"
#include "workbench/record_fields.h"

namespace outside {

namespace {

using relocation::gageFileName;
using relocation::kGageLibrary;
using relocation::kGageRecordLength;

std::string name(std::string_view dataPath, std::string_view file) { return workbench::dataFileName(dataPath, file); }

}  // namespace

std::vector<ListedGage> listGages(console::FileSystem& files, std::string_view dataPath) {
  std::vector<ListedGage> gages;
  const std::string library = name(dataPath, kGageLibrary);
  if (!files.exists(library)) return gages;
  const int h = files.open(library, kGageRecordLength);
  const long count = files.recordCount(h);
  for (long g = 1; g <= count; ++g) {
    const std::string record = files.readRecord(h, g);
    ListedGage l;
    l.number = g;
    l.deleted = relocation::isDeletedRecord(record);
    l.text = workbench::textField(record, 1, 40);
    l.gageFile = files.exists(name(dataPath, gageFileName("G-", g)));
    l.spFile = files.exists(name(dataPath, gageFileName("GSP-", g)));
    l.ldgpFile = files.exists(name(dataPath, gageFileName("LDGP-", g)));
    gages.push_back(std::move(l));
  }
  files.close(h);
  return gages;
}

std::string listLine(const ListedGage& g) {
  std::string number = std::to_string(g.number);
  std::string line = std::string(number.size() < 4 ? 4 - number.size() : 0, ' ') + number;
  line += g.deleted ? " D " : "   ";
  std::string text = g.text;
  text.resize(40, ' ');
  line += text + "  ";
  line += g.gageFile ? "G- " : "-- ";
  line += g.spFile ? "GSP- " : "---- ";
  line += g.ldgpFile ? "LDGP-" : "-----";
  line.resize(78, ' ');
  return line;
}

long addSampleGage(console::FileSystem& files, std::string_view dataPath, std::string_view today,
                   bool withOptionalFiles) {
  const int h = files.open(name(dataPath, kGageLibrary), kGageRecordLength);
  const long g = files.recordCount(h) + 1;
  std::string record(kGageRecordLength, ' ');
  workbench::putField(record, 1, 20, "SAMPLE GAGE " + std::to_string(g));
  workbench::putField(record, 21, 20, "ADDED " + std::string(today));
  files.writeRecord(h, g, record);
  files.close(h);
  const std::string origin = " of SAMPLE GAGE " + std::to_string(g) + ", added " + std::string(today) + "\r\n";
  files.writeText(name(dataPath, gageFileName("G-", g)), "Calibration history" + origin);
  if (withOptionalFiles) {
    files.writeText(name(dataPath, gageFileName("GSP-", g)), "Gage specifications" + origin);
    files.writeText(name(dataPath, gageFileName("LDGP-", g)), "Ledger postings" + origin);
  }
  return g;
}

long deleteLastGage(console::FileSystem& files, std::string_view dataPath) {
  const std::string library = name(dataPath, kGageLibrary);
  if (!files.exists(library)) return 0;
  const int h = files.open(library, kGageRecordLength);
  long g = files.recordCount(h);
  std::string record;
  for (; g > 0; --g) {
    record = files.readRecord(h, g);
    if (!relocation::isDeletedRecord(record)) break;
  }
  if (g > 0) {
    record[0] = relocation::kDeletedMark;
    files.writeRecord(h, g, record);
  }
  files.close(h);
  if (g == 0) return 0;
  for (const char* prefix : relocation::kGageFilePrefixes) {
    const std::string file = name(dataPath, gageFileName(prefix, g));
    if (files.exists(file)) files.remove(file);
  }
  return g;
}

}  // namespace outside
