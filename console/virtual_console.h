#pragma once
// The console of the tests: an in-memory 80 x 25 page fed by a scripted key
// sequence. When a program waits for a key and the script is used up,
// readKey throws ScriptEnded so the test can stop the run and look at the
// screen.

#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"

namespace console {

struct ScriptEnded : std::runtime_error {
  ScriptEnded() : std::runtime_error("key script used up") {}
};

class VirtualConsole : public Console {
 public:
  explicit VirtualConsole(std::string_view script = {});

  // Appends keys in the script notation of parseKeyScript. "{Wait}" stands
  // for the operator pausing: no key is waiting at that point, so a program
  // that looks before reading sees an idle keyboard.
  void type(std::string_view script);
  void typeKeys(const std::vector<KeyValue>& keys);
  bool scriptUsedUp() const { return pending_.empty(); }
  // How many times a program asked for a key (each readKey call).
  int keyReads() const { return keyReads_; }

  void setToday(std::string date) { today_ = std::move(date); }
  bool isShutDown() const { return shutDown_; }

  bool keyWaiting() override { return !pending_.empty() && !pending_.front().empty(); }
  KeyValue readKey() override;
  void present() override { shown_ = screen_; }
  std::string today() override { return today_; }
  void shutdown() override { shutDown_ = true; }

  // Test views of the page: a row as text (trailing blanks kept), a row with
  // trailing blanks trimmed, and the whole page as 25 trimmed lines.
  std::string row(int r) const { return screen_.rowText(r); }
  std::string rowTrimmed(int r) const;
  std::string text(int r, int c, std::size_t width) const { return screen_.rowText(r).substr(static_cast<std::size_t>(c - 1), width); }
  std::string dump() const;
  const Cell& cell(int r, int c) const { return screen_.at(r, c); }
  // The page as a terminal would show it now: as it stood when the program
  // last presented it or asked for a key (what is drawn in between is not
  // seen until then).
  std::string shownText(int r, int c, std::size_t width) const {
    return shown_.rowText(r).substr(static_cast<std::size_t>(c - 1), width);
  }

 private:
  void dropPauses();
  std::deque<KeyValue> pending_;  // an empty value marks a pause
  Screen shown_;
  std::string today_ = "12-22-2026";
  int keyReads_ = 0;
  bool shutDown_ = false;
};

}  // namespace console
