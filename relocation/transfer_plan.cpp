#include "relocation/transfer_plan.h"

#include <cctype>
#include <filesystem>
#include <map>
#include <system_error>
#include <utility>

#include "relocation/calibration_library.h"
#include "workbench/record_fields.h"

namespace relocation {

namespace {

// The names of both directories as they will be after each planned rename,
// so that the whole sequence is checked before any of it is done.
class NameSimulation {
 public:
  NameSimulation(console::FileSystem& files, std::string_view currentPath, std::string_view newPath)
      : files_(files), currentPath_(currentPath), newPath_(newPath) {}

  bool exists(Directory d, const std::string& name) {
    const auto key = std::make_pair(d, name);
    const auto it = state_.find(key);
    if (it != state_.end()) return it->second;
    return state_[key] = files_.exists(path(d, name));
  }
  // Applies the rename; false, with the file at fault, when it could not be done.
  bool apply(const PlannedRename& r, PlanRefusal& fault) {
    if (!exists(r.fromDirectory, r.from)) {
      fault = refusal(PlanRefusal::Reason::Missing, r.fromDirectory, r.from);
      return false;
    }
    if (exists(r.toDirectory, r.to)) {
      fault = refusal(PlanRefusal::Reason::Taken, r.toDirectory, r.to);
      return false;
    }
    state_[{r.fromDirectory, r.from}] = false;
    state_[{r.toDirectory, r.to}] = true;
    return true;
  }
  std::string path(Directory d, const std::string& name) const {
    return pathOf(d, currentPath_, newPath_, name);
  }
  PlanRefusal refusal(PlanRefusal::Reason why, Directory d, const std::string& name) const {
    return {why, d, name, path(d, name)};
  }

 private:
  console::FileSystem& files_;
  std::string currentPath_, newPath_;
  std::map<std::pair<Directory, std::string>, bool> state_;
};

// Records 1 to count of a library.
std::vector<std::string> readLibrary(console::FileSystem& files, const std::string& name, long count) {
  const int h = files.open(name, kGageRecordLength);
  std::vector<std::string> records;
  records.reserve(static_cast<std::size_t>(count));
  for (long n = 1; n <= count; ++n) records.push_back(files.readRecord(h, n));
  files.close(h);
  return records;
}

}  // namespace

std::optional<std::string> blockedRename(console::FileSystem& files, std::string_view currentPath,
                                         std::string_view newPath, const std::vector<PlannedRename>& renames,
                                         std::size_t first) {
  NameSimulation names(files, currentPath, newPath);
  PlanRefusal fault;
  for (std::size_t i = first; i < renames.size(); ++i)
    if (!names.apply(renames[i], fault)) return fault.name;
  return std::nullopt;
}

bool sameDirectory(console::FileSystem& files, std::string_view a, std::string_view b) {
  if (workbench::trimTrailingBlanks(a) == workbench::trimTrailingBlanks(b)) return true;
  const auto here = files.identity(a), there = files.identity(b);
  return here && there && *here == *there;
}

bool onOtherDrive(console::FileSystem& files, std::string_view a, std::string_view b) {
  const auto driveLetter = [](std::string_view path) {
    return path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0]));
  };
  if (driveLetter(a) && driveLetter(b) &&
      std::toupper(static_cast<unsigned char>(a[0])) != std::toupper(static_cast<unsigned char>(b[0])))
    return true;
  const auto here = files.identity(a), there = files.identity(b);
  return here && there && here->device != there->device;
}

std::optional<PlanRefusal> libraryRefusal(console::FileSystem& files, std::string_view currentPath,
                                          std::string_view newPath) {
  const auto refused = [&](PlanRefusal::Reason why, Directory d) {
    return PlanRefusal{why, d, kGageLibrary, pathOf(d, currentPath, newPath, kGageLibrary)};
  };
  for (const Directory d : {Directory::Current, Directory::New}) {
    const std::string name = pathOf(d, currentPath, newPath, kGageLibrary);
    if (!files.exists(name)) continue;
    std::error_code ec;
    if (std::filesystem::symlink_status(files.hostPath(name), ec).type() != std::filesystem::file_type::regular)
      return refused(PlanRefusal::Reason::NotAPlainFile, d);
  }
  const auto here = files.identity(pathOf(Directory::Current, currentPath, newPath, kGageLibrary));
  const auto there = files.identity(pathOf(Directory::New, currentPath, newPath, kGageLibrary));
  if (here && there && *here == *there) return refused(PlanRefusal::Reason::SameLibrary, Directory::New);
  return std::nullopt;
}

PlanOutcome planTransfer(console::FileSystem& files, std::string_view currentPath,
                         std::string_view newPath, long start, long end, long total) {
  TransferPlan plan;
  plan.newPath = newPath;
  plan.start = start;
  plan.end = end;
  plan.total = total;
  const long n = plan.moved();

  PlanOutcome outcome;
  if ((outcome.refusal = libraryRefusal(files, currentPath, newPath))) return outcome;
  const std::string currentLibrary = std::string(currentPath) + kGageLibrary;
  const std::string newLibrary = std::string(newPath) + kGageLibrary;
  const std::vector<std::string> records = readLibrary(files, currentLibrary, total);
  // Without a library the new directory has no gages; the library is made
  // by the transfer, not by this check.
  if (files.exists(newLibrary)) {
    const int h = files.open(newLibrary, kGageRecordLength);
    plan.newCount = files.recordCount(h);
    files.close(h);
    files.checkWritable(newLibrary);
  }
  files.checkWritable(currentLibrary);
  files.checkWritable(currentPath.empty() ? std::string_view(".") : currentPath);
  files.checkWritable(newPath);

  NameSimulation names(files, currentPath, newPath);
  // The renames of one gage's files: G- always, GSP- and LDGP- when present.
  // A deleted gage after the range keeps its record, renumbered like the
  // others, but may have lost its G- file with its other files: whatever
  // of them is left is renumbered with it.
  auto planGageFiles = [&](Directory toDir, long from, long to, long gage) -> bool {
    const bool deleted = isDeletedRecord(records[static_cast<std::size_t>(gage - 1)]);
    for (const char* prefix : kGageFilePrefixes) {
      const std::string fromName = gageFileName(prefix, from);
      const bool required = std::string_view(prefix) == "G-" && !deleted;
      if (!required && !names.exists(Directory::Current, fromName)) continue;
      PlannedRename r{Directory::Current, fromName, toDir, gageFileName(prefix, to), gage};
      PlanRefusal fault;
      if (!names.apply(r, fault)) {
        outcome.refusal = std::move(fault);
        return false;
      }
      plan.renames.push_back(std::move(r));
    }
    return true;
  };

  for (long g = start; g <= end; ++g) {
    const long m = plan.newCount + (g - start) + 1;
    // A stray GSP- or LDGP- file of the new number would be taken for the
    // moved gage's own.
    for (const char* prefix : kGageFilePrefixes) {
      if (!names.exists(Directory::New, gageFileName(prefix, m))) continue;
      outcome.refusal = names.refusal(PlanRefusal::Reason::Taken, Directory::New, gageFileName(prefix, m));
      return outcome;
    }
    if (!planGageFiles(Directory::New, g, m, g)) return outcome;
    plan.appended.push_back(appendedRecord(records[static_cast<std::size_t>(g - 1)]));
  }
  for (long g = end + 1; g <= total; ++g)
    if (!planGageFiles(Directory::Current, g, g - n, g)) return outcome;

  for (long g = 1; g <= total; ++g)
    if (g < start || g > end) plan.currentLibrary += records[static_cast<std::size_t>(g - 1)];
  outcome.plan = std::move(plan);
  return outcome;
}

}  // namespace relocation
