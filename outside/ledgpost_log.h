#pragma once
// LEDGPOST.LOG, the record the LEDGPOST stand-in keeps of the results it
// received: one block per transfer, appended to the file in the programs'
// directory.
//
// A block is 14 lines, each ended by CR LF: the date of the transfer
// (MM-DD-YYYY), then the 13 HandOffValues one per line in their order —
// texts as received, integers in decimal, and the five result lines exactly
// 45 characters with their blanks (a shorter one is filled up with blanks, a
// longer one cut). A value never spans lines: it is cut at a line end.

#include <string>
#include <string_view>

#include "workbench/hand_off.h"

namespace outside {

inline constexpr const char* kLedgpostLog = "LEDGPOST.LOG";

std::string formatLogBlock(std::string_view date, const workbench::HandOffValues& values);

}  // namespace outside
