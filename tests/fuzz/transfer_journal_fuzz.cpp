// RELOCATR.JNL read from any bytes: the reader never fails, and a journal
// it reads is written again to one that reads as the same plan and is
// written again to the same bytes.

#include <string>

#include "fuzz_check.h"
#include "relocation/transfer_journal.h"

using fuzzcheck::require;

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const auto plan = relocation::decodeJournal(text);
  if (!plan) return 0;
  require(static_cast<long>(plan->appended.size()) == plan->moved(), "appended records are not the range", text);
  const std::string written = relocation::encodeJournal(*plan);
  const auto again = relocation::decodeJournal(written);
  require(again.has_value(), "a journal written from a plan does not read", written);
  require(*again == *plan, "a journal reads back as another plan", text);
  require(relocation::encodeJournal(*again) == written, "a journal is written otherwise", text);
  return 0;
}
