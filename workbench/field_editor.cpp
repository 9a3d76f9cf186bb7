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

bool accepts(FieldType fieldType, char c) {
  switch (fieldType) {
    case FieldType::Numeric:
      return std::string_view("0123456789-+.").find(c) != std::string_view::npos;
    case FieldType::Character:
      return c >= 32 && c <= 126;
    case FieldType::Mark:
      return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-';
    case FieldType::None:
      break;
  }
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

FieldKeyOutcome handleFieldKey(FieldEdit& edit, std::string_view k) {
  using namespace console::key;
  std::string& text = edit.text;
  const int length = static_cast<int>(text.size());
  if (console::isExtended(k)) {
    const char code = console::extendedCode(k);
    // The editing keys act even when the caller lists them as exit keys.
    switch (code) {
      case kLeft:
        if (edit.offset == 0) return FieldKeyOutcome::Ignored;
        --edit.offset;
        return FieldKeyOutcome::Moved;
      case kRight:
        if (edit.offset == length) return FieldKeyOutcome::Ignored;
        ++edit.offset;
        return FieldKeyOutcome::Moved;
      case kHome:
        edit.offset = 0;
        return FieldKeyOutcome::Moved;
      case kEnd:
        edit.offset = length;
        return FieldKeyOutcome::Moved;
      case kDel:
        if (text.empty() || edit.offset >= length) return FieldKeyOutcome::Ignored;
        text.erase(static_cast<std::size_t>(edit.offset), 1);
        return FieldKeyOutcome::Changed;
      case kIns:
        if (length >= edit.width) return FieldKeyOutcome::Ignored;
        text.insert(static_cast<std::size_t>(edit.offset), 1, ' ');
        return FieldKeyOutcome::Changed;
      default:
        return edit.exitKeys.find(code) != std::string::npos ? FieldKeyOutcome::Ended : FieldKeyOutcome::Ignored;
    }
  }
  if (console::isEnter(k) || console::isEsc(k)) return FieldKeyOutcome::Ended;
  if (console::isBackspace(k)) {
    if (edit.offset == 0 || text.empty()) return FieldKeyOutcome::Ignored;
    text.erase(static_cast<std::size_t>(edit.offset - 1), 1);
    --edit.offset;
    return FieldKeyOutcome::Changed;
  }
  if (k.size() != 1 || !accepts(edit.fieldType, k[0])) return FieldKeyOutcome::Ignored;
  const char typed = upper(k[0]);
  if (edit.offset < length) {
    text[static_cast<std::size_t>(edit.offset)] = typed;  // typing overwrites inside the text
  } else if (length < edit.width) {
    text.push_back(typed);
  } else {
    return FieldKeyOutcome::Ignored;  // the end of a full field takes nothing
  }
  ++edit.offset;
  return FieldKeyOutcome::Typed;
}

void drawField(console::Screen& s, int row, int column, const FieldEdit& edit) {
  s.printAt(row, column, padToWidth(edit.text, edit.width));
}

void drawFieldChange(console::Screen& s, int row, int column, const FieldEdit& edit, FieldKeyOutcome outcome) {
  if (outcome == FieldKeyOutcome::Changed) drawField(s, row, column, edit);
  if (outcome == FieldKeyOutcome::Typed) {
    const int at = edit.offset - 1;
    s.printAt(row, column + at, std::string(1, edit.text[static_cast<std::size_t>(at)]));
  }
}

FieldResult fieldEditor(console::Console& con, int row, int column, std::string_view initial,
                        int width, std::string_view exitKeys, FieldType fieldType,
                        FieldOptions options) {
  console::Screen& s = con.screen();
  FieldEdit edit{std::string(initial), width, std::string(exitKeys), fieldType};
  drawField(s, row, column, edit);
  if (options.trailingBlanks) s.print("  ");
  for (;;) {
    s.locate(row, column + edit.offset);
    s.setCursorVisible(true);
    s.setCursorShape(0, 13);
    console::KeyValue k = con.readKey();
    const FieldKeyOutcome outcome = handleFieldKey(edit, k);
    if (outcome == FieldKeyOutcome::Ended) return {upperText(std::move(edit.text)), std::move(k)};
    drawFieldChange(s, row, column, edit, outcome);
  }
}

}  // namespace workbench
