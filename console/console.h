#pragma once
// A text console: the screen page and the keyboard of one running program.
// Two back ends implement it: the terminal (terminal_console.h) and the
// in-memory screen of the tests (virtual_console.h).

#include <stdexcept>
#include <string>

#include "console/keys.h"
#include "console/screen.h"

namespace console {

// Thrown by readKey when the keyboard has gone for good (the terminal was
// closed or hung up): the program ends as when the operator quits.
struct TerminalGone : std::runtime_error {
  TerminalGone() : std::runtime_error("the terminal has gone away") {}
};

// Today's date on the host's clock and time zone, as MM-DD-YYYY.
std::string hostToday();

class Console {
 public:
  virtual ~Console() = default;

  Screen& screen() { return screen_; }
  const Screen& screen() const { return screen_; }

  // True when a key has been typed and not yet read; never waits.
  virtual bool keyWaiting() = 0;
  // Shows the page, then waits for the next key and returns it.
  virtual KeyValue readKey() = 0;
  // Shows what has been drawn so far without waiting for a key.
  virtual void present() = 0;
  // Today's date as MM-DD-YYYY.
  virtual std::string today() = 0;
  // Gives the terminal back to the shell before the program ends for good.
  virtual void shutdown() = 0;

 protected:
  Screen screen_;
};

}  // namespace console
