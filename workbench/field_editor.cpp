#include "workbench/field_editor.h"

#include <algorithm>
#include <cctype>

namespace workbench {

namespace {

char upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

std::string upperText(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), upper);
  return s;
}

bool accepts(char fieldType, char c) {
  if (fieldType == 'N') return std::string_view("0123456789-+.").find(c) != std::string_view::npos;
  if (fieldType == 'C') return c >= 32 && c <= 126;
  return false;
}

}  // namespace

std::string padToWidth(std::string_view text, int width) {
  std::string out(text);
  if (static_cast<int>(out.size()) < width) out.append(static_cast<std::size_t>(width) - out.size(), kFillChar);
  return out;
}

console::KeyValue getKey(console::Console& con) {
  console::KeyValue k = con.readKey();
  return upperText(std::move(k));
}

FieldResult fieldEditor(console::Console& con, int row, int column, std::string_view initial,
                        int width, std::string_view exitKeys, char fieldType,
                        FieldOptions options) {
  using namespace console::key;
  console::Screen& s = con.screen();
  std::string text(initial);
  int offset = 0;
  auto length = [&] { return static_cast<int>(text.size()); };
  auto redraw = [&] {
    s.printAt(row, column, padToWidth(text, width));
  };

  redraw();
  if (options.trailingBlanks) s.print("  ");
  for (;;) {
    s.locate(row, column + offset);
    s.setCursorVisible(true);
    s.setCursorShape(0, 13);
    console::KeyValue k = con.readKey();
    if (console::isExtended(k)) {
      const char code = console::extendedCode(k);
      switch (code) {
        case kLeft:
          if (offset > 0) --offset;
          continue;
        case kRight:
          if (offset < length()) ++offset;
          continue;
        case kHome:
          offset = 0;
          continue;
        case kEnd:
          offset = length();
          continue;
        case kDel:
          if (!text.empty() && offset < length()) {
            text.erase(static_cast<std::size_t>(offset), 1);
            redraw();
          }
          continue;
        case kIns:
          if (length() < width) {
            text.insert(static_cast<std::size_t>(offset), 1, ' ');
            redraw();
          }
          continue;
        default:
          if (exitKeys.find(code) != std::string_view::npos) return {upperText(text), k};
          continue;
      }
    }
    if (k.size() != 1) continue;
    const char c = k[0];
    if (c == kBackspace) {
      if (offset > 0 && !text.empty()) {
        text.erase(static_cast<std::size_t>(offset - 1), 1);
        --offset;
        redraw();
      }
    } else if (c == kEnter || c == kEsc) {
      return {upperText(text), k};
    } else if (accepts(fieldType, c)) {
      const char typed = upper(c);
      if (offset < length()) {
        text[static_cast<std::size_t>(offset)] = typed;
      } else if (length() < width) {
        text.push_back(typed);
      } else {
        continue;  // the end of a full field takes nothing
      }
      s.printAt(row, column + offset, std::string(1, typed));
      ++offset;
    }
  }
}

}  // namespace workbench
