#include "relocation/transfer_journal.h"

#include <charconv>
#include <sstream>
#include <vector>

#include "console/hex_text.h"
#include "relocation/calibration_library.h"

namespace relocation {

namespace {

constexpr std::string_view kHeading = "RELOCATR TRANSFER JOURNAL 1";

// A record back from its hex digits; none unless it is a whole record.
std::optional<std::string> record(std::string_view digits) {
  if (digits.size() != kGageRecordLength * 2) return std::nullopt;
  return console::bytesOfHex(digits);
}

char directoryLetter(Directory d) { return d == Directory::Current ? 'C' : 'N'; }

std::optional<Directory> directoryOf(std::string_view word) {
  if (word == "C") return Directory::Current;
  if (word == "N") return Directory::New;
  return std::nullopt;
}

std::vector<std::string_view> words(std::string_view line) {
  std::vector<std::string_view> out;
  while (!line.empty()) {
    const auto blank = line.find(' ');
    out.push_back(line.substr(0, blank));
    if (blank == std::string_view::npos) break;
    line.remove_prefix(blank + 1);
  }
  return out;
}

// "G-12", "GSP-3", "LDGP-40": the only names a transfer gives or takes.
bool gageFile(std::string_view name) {
  for (const std::string_view prefix : kGageFilePrefixes) {
    if (!name.starts_with(prefix)) continue;
    const std::string_view digits = name.substr(prefix.size());
    return !digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos;
  }
  return false;
}

bool number(std::string_view word, long& value) {
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  return ec == std::errc() && end == word.data() + word.size();
}

}  // namespace

std::string encodeJournal(const TransferPlan& p) {
  std::ostringstream out;
  out << kHeading << '\n';
  out << "NEW-PATH " << p.newPath << '\n';
  out << "RANGE " << p.start << ' ' << p.end << ' ' << p.total << ' ' << p.newCount << '\n';
  for (const auto& r : p.renames)
    out << "RENAME " << directoryLetter(r.fromDirectory) << ' ' << r.from << ' ' << directoryLetter(r.toDirectory)
        << ' ' << r.to << ' ' << r.gage << '\n';
  for (const auto& a : p.appended) out << "APPEND " << console::hexOf(a) << '\n';
  const std::size_t records = p.currentLibrary.size() / kGageRecordLength;
  out << "LIBRARY " << records << '\n';
  for (std::size_t i = 0; i < records; ++i)
    out << console::hexOf(std::string_view(p.currentLibrary).substr(i * kGageRecordLength, kGageRecordLength)) << '\n';
  out << "END\n";
  return out.str();
}

std::optional<TransferPlan> decodeJournal(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const auto lf = text.find('\n');
    if (lf == std::string_view::npos) return std::nullopt;  // every line ends with LF
    lines.push_back(text.substr(0, lf));
    text.remove_prefix(lf + 1);
  }
  std::size_t at = 0;
  auto next = [&]() -> std::optional<std::string_view> {
    if (at >= lines.size()) return std::nullopt;
    return lines[at++];
  };
  TransferPlan p;
  if (next() != kHeading) return std::nullopt;
  const auto path = next();
  if (!path || !path->starts_with("NEW-PATH ")) return std::nullopt;
  p.newPath = path->substr(9);
  const auto range = next();
  if (!range) return std::nullopt;
  const auto r = words(*range);
  if (r.size() != 5 || r[0] != "RANGE" || !number(r[1], p.start) || !number(r[2], p.end) ||
      !number(r[3], p.total) || !number(r[4], p.newCount))
    return std::nullopt;
  std::optional<std::string_view> line = next();
  for (; line && line->starts_with("RENAME "); line = next()) {
    const auto w = words(*line);
    PlannedRename rn;
    const auto from = w.size() == 6 ? directoryOf(w[1]) : std::nullopt;
    const auto to = w.size() == 6 ? directoryOf(w[3]) : std::nullopt;
    if (!from || !to || !gageFile(w[2]) || !gageFile(w[4]) || !number(w[5], rn.gage)) return std::nullopt;
    rn.fromDirectory = *from;
    rn.from = w[2];
    rn.toDirectory = *to;
    rn.to = w[4];
    p.renames.push_back(std::move(rn));
  }
  for (; line && line->starts_with("APPEND "); line = next()) {
    const auto rec = record(line->substr(7));
    if (!rec) return std::nullopt;
    p.appended.push_back(*rec);
  }
  long records = 0;
  if (!line || !line->starts_with("LIBRARY ") || !number(line->substr(8), records) || records < 0)
    return std::nullopt;
  for (long i = 0; i < records; ++i) {
    const auto digits = next();
    const auto rec = digits ? record(*digits) : std::nullopt;
    if (!rec) return std::nullopt;
    p.currentLibrary += *rec;
  }
  if (next() != "END" || at != lines.size()) return std::nullopt;
  if (p.start < 1 || p.end < p.start || p.total < p.end || p.newCount < 0 ||
      static_cast<long>(p.appended.size()) != p.moved() || records != p.total - p.moved())
    return std::nullopt;
  return p;
}

}  // namespace relocation
