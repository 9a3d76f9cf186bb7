#pragma once
// A gage lab of many gages across the study programs, for the lab
// overview's measurements and tests: every study typed in through
// msr-report's import, so that the files are the programs' own (their
// saves write every record).
//
// The gages take the programs in turn (the programs the lab knows, in the
// program table's order) and the kinds of gage in turn: a lab of ten gages
// has every kind, acceptable, marginal, unacceptable and N/A. A gage's figures are chosen for its standing:
// most are acceptable, some marginal, some unacceptable, some without a
// tolerance (N/A), and some get worse study by study.

#include <filesystem>
#include <string>
#include <vector>

namespace labdata {

// The program codes the lab writes studies for.
std::vector<std::string> labPrograms();

// Writes `gages` gages of `studies` studies each into the data directory
// (made when missing). Fails with the import's ReportError.
void writeLab(const std::filesystem::path& dir, int gages, int studies);

}  // namespace labdata
