#pragma once
// The transfer journal RELOCATR.JNL in the current data directory: the
// whole TransferPlan, written whole before the first file is changed and
// removed after the last step. While it exists, a transfer is under way.
//
// A text file of lines ended by LF:
//   RELOCATR TRANSFER JOURNAL 1
//   NEW-PATH <the new path as typed and checked>
//   RANGE <start> <end> <N> <B>
//   RENAME <C|N> <name> <C|N> <name> <gage>     one per rename, in order
//   APPEND <200 lower-case hex digits>           one per appended record
//   LIBRARY <records>
//   <200 lower-case hex digits>                  one per record
//   END
// C is the current directory (where the journal lies), N the new one.
// Records are written in hex since CERTLOG may keep any bytes in them.

#include <optional>
#include <string>
#include <string_view>

#include "relocation/transfer_plan.h"

namespace relocation {

inline constexpr const char* kTransferJournal = "RELOCATR.JNL";

std::string encodeJournal(const TransferPlan& plan);
// None when the text is not a whole journal.
std::optional<TransferPlan> decodeJournal(std::string_view text);

}  // namespace relocation
