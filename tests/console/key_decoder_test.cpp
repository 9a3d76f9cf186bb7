// The key decoder as tables: escape sequences, curses codes and characters
// in, key values out; plus the CP437 table, the encoding of the saved tty
// settings and the program-name check of program start.

#include "console/key_decoder.h"

#define NCURSES_NOMACROS 1
#include <curses.h>

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "console/exec_starter.h"
#include "console/terminal_console.h"
#include "console/terminal_state.h"

namespace console {
namespace {

// Key values in a readable form for failure messages: "F1", "'a'", "#13".
std::string show(const std::vector<KeyValue>& keys) {
  std::string out;
  for (const auto& k : keys) {
    if (!out.empty()) out += " ";
    if (isExtended(k))
      out += std::string("ext '") + k[1] + "'";
    else if (k.size() == 1 && k[0] >= 32 && k[0] < 127)
      out += std::string("'") + k + "'";
    else if (k.size() == 1)
      out += "#" + std::to_string(static_cast<unsigned char>(k[0]));
    else
      out += "?" + std::to_string(k.size());
  }
  return "[" + out + "]";
}

std::string printable(std::string_view bytes) {
  std::string out;
  for (unsigned char b : bytes) {
    if (b == 27)
      out += "\\E";
    else if (b < 32 || b >= 127)
      out += "\\x" + std::to_string(b);
    else
      out.push_back(static_cast<char>(b));
  }
  return out;
}

KeyValue ext(char code) { return extendedKey(code); }
KeyValue ch(char c) { return KeyValue(1, c); }

struct SequenceCase {
  std::string_view bytes;
  KeyValue key;
};

// Every sequence that must decode, as the terminals the suite runs in send
// them: the VT100 (SS3), xterm and VT220 (CSI tilde) and Linux console forms.
const std::vector<SequenceCase> kSequenceCases = {
    {"\033OP", ext(key::kF1)},      {"\033OQ", ext(key::kF2)},      {"\033OR", ext(key::kF3)},
    {"\033OS", ext(key::kF4)},      {"\033[11~", ext(key::kF1)},    {"\033[12~", ext(key::kF2)},
    {"\033[13~", ext(key::kF3)},    {"\033[14~", ext(key::kF4)},    {"\033[15~", ext(key::kF5)},
    {"\033[17~", ext(key::kF6)},    {"\033[18~", ext(key::kF7)},    {"\033[19~", ext(key::kF8)},
    {"\033[20~", ext(key::kF9)},    {"\033[21~", ext(key::kF10)},   {"\033[[A", ext(key::kF1)},
    {"\033[[B", ext(key::kF2)},     {"\033[[C", ext(key::kF3)},     {"\033[[D", ext(key::kF4)},
    {"\033[[E", ext(key::kF5)},     {"\033[H", ext(key::kHome)},    {"\033OH", ext(key::kHome)},
    {"\033[1~", ext(key::kHome)},   {"\033[7~", ext(key::kHome)},   {"\033[F", ext(key::kEnd)},
    {"\033OF", ext(key::kEnd)},     {"\033[4~", ext(key::kEnd)},    {"\033[8~", ext(key::kEnd)},
    {"\033[A", ext(key::kUp)},      {"\033[B", ext(key::kDown)},    {"\033[C", ext(key::kRight)},
    {"\033[D", ext(key::kLeft)},    {"\033OA", ext(key::kUp)},      {"\033OB", ext(key::kDown)},
    {"\033OC", ext(key::kRight)},   {"\033OD", ext(key::kLeft)},    {"\033[5~", ext(key::kPgUp)},
    {"\033[6~", ext(key::kPgDn)},   {"\033[2~", ext(key::kIns)},    {"\033[3~", ext(key::kDel)},
    {"\033[1;5D", ext(key::kCtrlLeft)}, {"\033[1;5C", ext(key::kCtrlRight)},
    {"\033Od", ext(key::kCtrlLeft)},    {"\033Oc", ext(key::kCtrlRight)},
    {"\033[5D", ext(key::kCtrlLeft)},   {"\033[5C", ext(key::kCtrlRight)},
    {"\033[5;5~", ext(key::kCtrlPgUp)}, {"\033[6;5~", ext(key::kCtrlPgDn)},
    {"\033[5^", ext(key::kCtrlPgUp)},   {"\033[6^", ext(key::kCtrlPgDn)},
    {"\033OM", ch(key::kEnter)},        {"\033Ok", ch('+')},            {"\033Om", ch('-')},
    {"\033Ow", ext(key::kHome)},        {"\033Oq", ext(key::kEnd)},     {"\033On", ext(key::kDel)},
};

TEST(KeyDecoderSequences, EachDecodesAsItsKey) {
  KeyDecoder decoder;
  for (const auto& c : kSequenceCases) {
    const auto events = eventsOfBytes(c.bytes);
    EXPECT_EQ(show(decoder.decode(events)), show({c.key})) << printable(c.bytes);
  }
}

TEST(KeyDecoderSequences, EachAlsoArrivesUnderItsPrivateCurseCode) {
  // What the terminal sees after define_key(sequence, privateKeyCode(i)).
  KeyDecoder decoder;
  for (const auto& c : kSequenceCases) {
    const auto table = escapeSequences();
    std::size_t index = 0;
    while (index < table.size() && table[index].bytes != c.bytes) ++index;
    ASSERT_LT(index, table.size()) << printable(c.bytes) << " is not in the table";
    EXPECT_EQ(decoder.decodeOne(InputEvent::code(privateKeyCode(index))), c.key) << printable(c.bytes);
  }
}

TEST(KeyDecoderSequences, TableIsConsistent) {
  KeyDecoder decoder;
  std::set<std::string_view> seen;
  const auto table = escapeSequences();
  for (std::size_t i = 0; i < table.size(); ++i) {
    const auto& s = table[i];
    EXPECT_TRUE(seen.insert(s.bytes).second) << "twice: " << printable(s.bytes);
    ASSERT_GE(s.bytes.size(), 3u);
    EXPECT_EQ(s.bytes[0], '\033');
    // Each entry parses as one complete sequence: nothing of it leaks out as
    // characters, and the empty entries (F11, F12, keypad 5) are swallowed.
    const std::vector<KeyValue> expected = s.key.empty() ? std::vector<KeyValue>{}
                                                         : std::vector<KeyValue>{KeyValue(s.key)};
    EXPECT_EQ(show(decoder.decode(eventsOfBytes(s.bytes))), show(expected)) << printable(s.bytes);
    // Private codes are above every code ncurses hands out, and 16-bit.
    EXPECT_GT(privateKeyCode(i), KEY_MAX + 512);
    EXPECT_LT(privateKeyCode(i), 32768);
  }
}

struct CodeCase {
  int code;
  std::optional<KeyValue> key;
};

TEST(KeyDecoderCodes, CursesCodesAsKeys) {
  const std::vector<CodeCase> cases = {
      {KEY_F(1), ext(key::kF1)},    {KEY_F(2), ext(key::kF2)},      {KEY_F(3), ext(key::kF3)},
      {KEY_F(4), ext(key::kF4)},    {KEY_F(5), ext(key::kF5)},      {KEY_F(6), ext(key::kF6)},
      {KEY_F(7), ext(key::kF7)},    {KEY_F(8), ext(key::kF8)},      {KEY_F(9), ext(key::kF9)},
      {KEY_F(10), ext(key::kF10)},  {KEY_HOME, ext(key::kHome)},    {KEY_END, ext(key::kEnd)},
      {KEY_UP, ext(key::kUp)},      {KEY_DOWN, ext(key::kDown)},    {KEY_LEFT, ext(key::kLeft)},
      {KEY_RIGHT, ext(key::kRight)}, {KEY_PPAGE, ext(key::kPgUp)},  {KEY_NPAGE, ext(key::kPgDn)},
      {KEY_IC, ext(key::kIns)},     {KEY_DC, ext(key::kDel)},       {KEY_A1, ext(key::kHome)},
      {KEY_C3, ext(key::kPgDn)},    {KEY_ENTER, ch(key::kEnter)},   {KEY_BACKSPACE, ch(key::kBackspace)},
      // Keys with no meaning here.
      {KEY_F(11), std::nullopt},    {KEY_F(12), std::nullopt},      {KEY_MOUSE, std::nullopt},
      {KEY_RESIZE, std::nullopt},   {KEY_SLEFT, std::nullopt},      {KEY_SRIGHT, std::nullopt},
      {KEY_B2, std::nullopt},       {KEY_MAX + 7, std::nullopt},    {KEY_BTAB, std::nullopt},
  };
  KeyDecoder decoder;
  for (const auto& c : cases)
    EXPECT_EQ(decoder.decodeOne(InputEvent::code(c.code)), c.key) << keyname(c.code);
}

TEST(KeyDecoderCodes, CharactersAsKeys) {
  const std::vector<std::pair<char32_t, std::optional<KeyValue>>> cases = {
      {13, ch(key::kEnter)}, {10, ch(key::kEnter)},   {27, ch(key::kEsc)},
      {8, ch(key::kBackspace)}, {127, ch(key::kBackspace)}, {' ', ch(' ')},
      {'a', ch('a')},        {'Z', ch('Z')},          {'~', ch('~')},
      {'{', ch('{')},        {0, std::nullopt},       {9, std::nullopt},
      {3, std::nullopt},     {0xE9, std::nullopt},    {0x2554, std::nullopt},
  };
  KeyDecoder decoder;
  for (const auto& [c, k] : cases)
    EXPECT_EQ(decoder.decodeOne(InputEvent::character(c)), k) << static_cast<unsigned>(c);
}

TEST(KeyDecoderCodes, CodesTheTerminalBindsAtRunTime) {
  // kLFT5 and friends get numbers above KEY_MAX from ncurses at run time.
  KeyDecoder decoder;
  EXPECT_EQ(decoder.decodeOne(InputEvent::code(KEY_MAX + 40)), std::nullopt);
  decoder.bindCode(KEY_MAX + 40, ext(key::kCtrlLeft));
  decoder.bindCode(KEY_FIND, ext(key::kHome));
  decoder.bindCode(KEY_F(1), ext(key::kF9));  // the fixed meaning stays
  decoder.bindCode(KEY_MAX + 41, "");         // bound to a key without meaning
  EXPECT_EQ(decoder.decodeOne(InputEvent::code(KEY_MAX + 40)), ext(key::kCtrlLeft));
  EXPECT_EQ(decoder.decodeOne(InputEvent::code(KEY_FIND)), ext(key::kHome));
  EXPECT_EQ(decoder.decodeOne(InputEvent::code(KEY_F(1))), ext(key::kF1));
  EXPECT_EQ(decoder.decodeOne(InputEvent::code(KEY_MAX + 41)), std::nullopt);
}

struct BurstCase {
  const char* what;
  std::vector<InputEvent> burst;
  std::vector<KeyValue> keys;
};

std::vector<InputEvent> operator+(std::vector<InputEvent> a, const std::vector<InputEvent>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
std::vector<InputEvent> bytes(std::string_view s) { return eventsOfBytes(s); }
std::vector<InputEvent> code(int c) { return {InputEvent::code(c)}; }

TEST(KeyDecoderBursts, TypeAheadAltAndUnknownSequences) {
  const std::vector<BurstCase> cases = {
      {"Esc alone", bytes("\033"), {ch(key::kEsc)}},
      {"Esc Esc", bytes("\033\033"), {ch(key::kEsc), ch(key::kEsc)}},
      {"type-ahead in order", bytes("ab\033[Ac\r"), {ch('a'), ch('b'), ext(key::kUp), ch('c'), ch(key::kEnter)}},
      {"Esc then a decoded key", bytes("\033") + code(KEY_F(2)), {ch(key::kEsc), ext(key::kF2)}},
      {"Esc then Enter", bytes("\033\r"), {ch(key::kEsc), ch(key::kEnter)}},
      {"Esc then Backspace", bytes("\033\177"), {ch(key::kEsc), ch(key::kBackspace)}},
      {"Esc then a sequence", bytes("\033\033OP"), {ch(key::kEsc), ext(key::kF1)}},
      {"Alt+x dropped", bytes("\033x"), {}},
      {"Alt+x then y", bytes("\033xy"), {ch('y')}},
      {"Alt+[ dropped", bytes("\033["), {}},
      {"Alt+O dropped", bytes("\033O"), {}},
      {"Alt+F1 (xterm) dropped", bytes("\033[1;3P"), {}},
      {"Shift+Up dropped, then a", bytes("\033[1;2Aa"), {ch('a')}},
      {"Alt+Left (SS3 with parameter) dropped", bytes("\033O3D"), {}},
      {"unknown tilde key dropped", bytes("\033[29~5"), {ch('5')}},
      {"F11 and F12 swallowed", bytes("\033[23~\033[24~"), {}},
      {"cut-off sequence, then a key code", bytes("\033[1;") + code(KEY_F(3)), {ext(key::kF3)}},
      {"Linux console F5 then digit", bytes("\033[[E7"), {ext(key::kF5), ch('7')}},
      {"mouse code dropped", code(KEY_MOUSE) + bytes("q"), {ch('q')}},
      {"control characters", bytes("\t\001\b\n"), {ch(key::kBackspace), ch(key::kEnter)}},
      {"non-ASCII dropped", std::vector<InputEvent>{InputEvent::character(0xE9)} + bytes("e"), {ch('e')}},
      {"Alt+non-ASCII is Esc then nothing", std::vector<InputEvent>{InputEvent::character(27), InputEvent::character(0xE9)}, {ch(key::kEsc)}},
  };
  for (const auto& c : cases) {
    KeyDecoder decoder;
    std::vector<KeyValue> keys = decoder.decode(c.burst);
    decoder.dropPending();  // nothing more arrives
    EXPECT_EQ(show(keys), show(c.keys)) << c.what;
  }
}

struct ReadsCase {
  const char* what;
  std::vector<std::vector<InputEvent>> reads;  // one burst per read
  std::vector<std::vector<KeyValue>> keys;     // the keys after each read
  bool pendingAtEnd = false;
};

TEST(KeyDecoderBursts, EscAtOnceAndSequencesSplitAcrossReads) {
  const std::vector<ReadsCase> cases = {
      {"lone Esc is the key at once", {bytes("\033")}, {{ch(key::kEsc)}}},
      {"Esc, later another Esc", {bytes("\033"), bytes("\033")}, {{ch(key::kEsc)}, {ch(key::kEsc)}}},
      {"Esc Esc in one read", {bytes("\033\033")}, {{ch(key::kEsc), ch(key::kEsc)}}},
      {"Esc and a whole sequence in one read", {bytes("\033\033[B")}, {{ch(key::kEsc), ext(key::kDown)}}},
      {"Esc, later a whole sequence", {bytes("\033"), bytes("\033OQ")}, {{ch(key::kEsc)}, {ext(key::kF2)}}},
      {"CSI cut after the introducer", {bytes("\033["), bytes("A")}, {{}, {ext(key::kUp)}}},
      {"SS3 cut after the introducer", {bytes("\033O"), bytes("P")}, {{}, {ext(key::kF1)}}},
      {"cut inside the parameters", {bytes("\033[1"), bytes("5~")}, {{}, {ext(key::kF5)}}},
      {"cut in three pieces", {bytes("\033[1;"), bytes("5"), bytes("C")}, {{}, {}, {ext(key::kCtrlRight)}}},
      {"Linux console F3 cut", {bytes("\033[["), bytes("C")}, {{}, {ext(key::kF3)}}},
      {"keys before the cut come at once", {bytes("a\033[2"), bytes("~b")}, {{ch('a')}, {ext(key::kIns), ch('b')}}},
      {"the rest of a cut unknown key is dropped", {bytes("\033[29"), bytes("~5")}, {{}, {ch('5')}}},
      {"a key code breaks the cut sequence off", {bytes("\033[1"), code(KEY_F(3))}, {{}, {ext(key::kF3)}}},
      {"still cut when the read ends", {bytes("\033["), bytes("1;")}, {{}, {}}, true},
      // Broken off ("?" after an intermediate) and cut: dropped whole, as in
      // one read, rather than its tail arriving as typed keys.
      {"a broken sequence cut", {bytes("\033[1--?"), bytes("5--")}, {{}, {}}, true},
      {"a broken sequence cut, then a key", {bytes("\033[1--?"), bytes("5-x")}, {{}, {ch('x')}}},
  };
  for (const auto& c : cases) {
    KeyDecoder decoder;
    ASSERT_EQ(c.reads.size(), c.keys.size()) << c.what;
    for (std::size_t r = 0; r < c.reads.size(); ++r)
      EXPECT_EQ(show(decoder.decode(c.reads[r])), show(c.keys[r])) << c.what << ", read " << r + 1;
    EXPECT_EQ(decoder.sequencePending(), c.pendingAtEnd) << c.what;
  }
}

TEST(KeyDecoderBursts, APendingSequenceThatNeverEndsIsDropped) {
  KeyDecoder decoder;
  EXPECT_EQ(show(decoder.decode(bytes("\033[1;"))), show({}));
  ASSERT_TRUE(decoder.sequencePending());
  decoder.dropPending();
  EXPECT_FALSE(decoder.sequencePending());
  // What comes next is read on its own, not as the end of the old sequence.
  EXPECT_EQ(show(decoder.decode(bytes("5C"))), show({ch('5'), ch('C')}));
}

TEST(Cp437, BoxCharactersAndSymbols) {
  const std::vector<std::pair<unsigned char, char32_t>> cases = {
      {201, U'╔'}, {205, U'═'}, {187, U'╗'}, {186, U'║'}, {200, U'╚'}, {188, U'╝'},
      {204, U'╠'}, {185, U'╣'}, {203, U'╦'}, {202, U'╩'}, {206, U'╬'}, {196, U'─'},
      {179, U'│'}, {218, U'┌'}, {217, U'┘'}, {254, U'■'}, {219, U'█'}, {176, U'░'},
      {16, U'►'},  {17, U'◄'},  {26, U'→'},  {27, U'←'},  {24, U'↑'},  {25, U'↓'},
      {'A', U'A'}, {' ', U' '}, {'~', U'~'}, {0, U' '},   {127, U'⌂'}, {130, U'é'},
      {156, U'£'}, {225, U'ß'}, {227, U'π'}, {241, U'±'}, {248, U'°'}, {255, U'\u00A0'},
  };
  for (const auto& [c, u] : cases)
    EXPECT_EQ(static_cast<unsigned>(cp437ToUnicode(c)), static_cast<unsigned>(u)) << int(c);
}

TEST(Cp437, EveryByteHasItsOwnCharacter) {
  std::set<char32_t> seen;
  for (int c = 1; c < 256; ++c) {
    if (c == 32) continue;  // 0 is shown as a blank as well
    EXPECT_TRUE(seen.insert(cp437ToUnicode(static_cast<unsigned char>(c))).second) << c;
  }
  for (int c = 32; c < 127; ++c) EXPECT_EQ(cp437ToUnicode(static_cast<unsigned char>(c)), char32_t(c));
}

TEST(Cp437, LineCharactersWithoutUtf8) {
  const std::vector<std::pair<unsigned char, char>> cases = {
      {201, 'l'}, {187, 'k'}, {200, 'm'}, {188, 'j'}, {205, 'q'}, {186, 'x'}, {204, 't'},
      {185, 'u'}, {203, 'w'}, {202, 'v'}, {206, 'n'}, {254, '0'}, {16, '+'},  {17, ','},
      {26, '+'},  {27, ','},  {'A', 0},   {130, 0},
  };
  for (const auto& [c, acs] : cases) EXPECT_EQ(cp437ToAcs(c), acs) << int(c);
}

TEST(TtyOriginal, EncodedSettingsSurviveAndNameTheirTty) {
  termios t{};
  t.c_iflag = ICRNL | IXON;
  t.c_lflag = ICANON | ECHO | ISIG;
  t.c_cc[VINTR] = 3;
  t.c_cc[VERASE] = 127;
  const terminal_state::TtyIdentity tty{34816, 7};
  const std::string text = terminal_state::encodeOriginal(t, tty);
  EXPECT_EQ(text.rfind("34816:7:", 0), 0u);
  const auto back = terminal_state::decodeOriginal(text, tty);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(std::memcmp(&*back, &t, sizeof t), 0);

  EXPECT_FALSE(terminal_state::decodeOriginal(text, {34816, 8}).has_value()) << "another tty";
  EXPECT_FALSE(terminal_state::decodeOriginal(text.substr(0, text.size() - 2), tty).has_value());
  EXPECT_FALSE(terminal_state::decodeOriginal("", tty).has_value());
  EXPECT_FALSE(terminal_state::decodeOriginal("34816:7:zz", tty).has_value());
  std::string bad = text;
  bad.back() = 'g';
  EXPECT_FALSE(terminal_state::decodeOriginal(bad, tty).has_value());
}

TEST(ProgramName, OnlyPlainNamesAfterDotSlash) {
  EXPECT_TRUE(isPlainProgramName("MSR-HUB"));
  EXPECT_TRUE(isPlainProgramName("LEDGPOST"));
  EXPECT_FALSE(isPlainProgramName(""));
  EXPECT_FALSE(isPlainProgramName("."));
  EXPECT_FALSE(isPlainProgramName(".."));
  EXPECT_FALSE(isPlainProgramName("../MSR-HUB"));
  EXPECT_FALSE(isPlainProgramName("/bin/sh"));
  EXPECT_FALSE(isPlainProgramName(std::string("A\0B", 3)));
}

}  // namespace
}  // namespace console
