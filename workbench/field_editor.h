#pragma once
// The one-line field editor every value of the suite is typed into, and
// GetKey, PadToWidth and FillChar.

#include <string>
#include <string_view>

#include "console/console.h"

namespace workbench {

inline constexpr char kFillChar = static_cast<char>(254);

struct FieldResult {
  std::string text;      // always upper case
  console::KeyValue key; // Enter, Esc, or an extended key of the exit list
};

struct FieldOptions {
  // RELOCATR's editor writes two blanks after the field when it starts.
  bool trailingBlanks = false;
};

// Edits text at row/column with the given width. exitKeys lists the code
// characters of extended keys that end the editing ("stHP"); fieldType "N"
// accepts 0-9 - + ., "C" every character from blank to "~", any other type
// nothing. The text must not be longer than the width.
FieldResult fieldEditor(console::Console& con, int row, int column, std::string_view text,
                        int width, std::string_view exitKeys, char fieldType,
                        FieldOptions options = {});

// Waits for a key and returns it in upper case (the code character of an
// extended key too, so Ctrl+Left comes back as 0 "S").
console::KeyValue getKey(console::Console& con);

// The text followed by width - length FillChars.
std::string padToWidth(std::string_view text, int width);

}  // namespace workbench
