// The keys typed ahead and the screen page travel to the next program in
// environment texts, for the process that execs and only for it.

#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "console/exec_handover.h"

namespace console {
namespace {

using namespace exec_handover;

TEST(ExecHandover, KeysComeBackInOrderForTheSameProcess) {
  const std::deque<KeyValue> keys = {extendedKey(key::kF3), "a", KeyValue(1, key::kEsc),
                                     extendedKey(key::kCtrlLeft), KeyValue(1, key::kEnter), ","};
  const std::string text = encodeKeys(keys, 4242);
  EXPECT_EQ(text.rfind("4242:", 0), 0u);
  const auto back = decodeKeys(text, 4242);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(*back, keys);

  const auto none = decodeKeys(encodeKeys({}, 7), 7);
  ASSERT_TRUE(none.has_value());
  EXPECT_TRUE(none->empty());
}

TEST(ExecHandover, ForeignOrDamagedKeysAreIgnored) {
  const char* const bad[] = {
      "",             // nothing
      "4242",         // no separator
      "424:003c",     // another process
      "42420:003c",   // another process, same prefix
      "4242:003",     // half a byte
      "4242:00zz",    // not hex
      "4242:003c,",   // trailing separator
      "4242:,78",     // empty key
      "4242:4142",    // two characters that are not an extended key
      "4242:003c3d",  // three bytes
  };
  for (const char* text : bad) EXPECT_FALSE(decodeKeys(text, 4242).has_value()) << text;
  EXPECT_FALSE(decodeKeys(encodeKeys({"x"}, 4242), 4243).has_value());
}

TEST(ExecHandover, PageComesBackCellForCellAndLeavesColoursAndCursor) {
  Screen sent;
  sent.setColour(15, 9);
  sent.clear();
  sent.setColour(10, 0);
  sent.printAt(1, 1, "\xC9\xCD\xBB");
  sent.setColour(14, 4);
  sent.printAt(25, 78, "ab\xFE");

  Screen received;
  received.setColour(3, 5);
  received.locate(7, 9);
  ASSERT_TRUE(decodePage(encodePage(sent, 99), 99, received));
  for (int row = 1; row <= kRows; ++row)
    for (int col = 1; col <= kCols; ++col)
      ASSERT_EQ(received.at(row, col), sent.at(row, col)) << row << "," << col;
  EXPECT_EQ(received.foreground(), 3);
  EXPECT_EQ(received.background(), 5);
  EXPECT_EQ(received.cursorRow(), 7);
  EXPECT_EQ(received.cursorCol(), 9);
}

TEST(ExecHandover, ForeignOrDamagedPageLeavesThePageAlone) {
  Screen sent;
  sent.printAt(1, 1, "X");
  const std::string good = encodePage(sent, 99);
  std::string notHex = good;
  notHex.back() = 'g';
  for (const std::string& text : {encodePage(sent, 98), good.substr(0, good.size() - 4), good + "0000",
                                  notHex, std::string("99:")}) {
    Screen received;
    EXPECT_FALSE(decodePage(text, 99, received));
    EXPECT_EQ(received.at(1, 1).ch, ' ');
  }
}

}  // namespace
}  // namespace console
