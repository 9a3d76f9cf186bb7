#pragma once
// The one-line field editor every value of the suite is typed into, and
// GetKey, PadToWidth and FillChar.

#include <string>
#include <string_view>

#include "console/console.h"
#include "console/keys.h"
#include "workbench/field_type.h"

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

// The sets of extended keys that end an edit, besides Enter and Esc.
namespace exit_keys {
namespace key = console::key;
inline constexpr char kNone[] = "";
// Moving between fields: Ctrl+Left, Ctrl+Right, Up, Down.
inline constexpr char kFieldMoves[] = {key::kCtrlLeft, key::kCtrlRight, key::kUp, key::kDown, '\0'};
// A paged list's PgUp and PgDn.
inline constexpr char kPaging[] = {key::kPgUp, key::kPgDn, '\0'};
// The STUDY DETAIL screen: the field moves, F1, F4, F5, F6, F7 and F9.
inline constexpr char kStudyDetail[] = {key::kCtrlLeft, key::kCtrlRight, key::kUp, key::kDown, key::kF1,
                                        key::kF4,       key::kF5,        key::kF6, key::kF7,   key::kF9,
                                        '\0'};
// A measurement grid: the field moves, F5 and F9.
inline constexpr char kGrid[] = {key::kCtrlLeft, key::kCtrlRight, key::kUp, key::kDown,
                                 key::kF5,       key::kF9,        '\0'};
// A measurement grid with pages: the field moves, PgUp, PgDn, F5 and F9.
inline constexpr char kPagedGrid[] = {key::kCtrlLeft, key::kCtrlRight, key::kUp, key::kDown, key::kPgUp,
                                      key::kPgDn,     key::kF5,        key::kF9, '\0'};
}  // namespace exit_keys

// One edit of a field as a plain state: the field's definition and the text
// as typed so far, with the cursor offset (0 = before the first character,
// up to the text's length). exitKeys lists the code characters of extended
// keys that end the editing ("stHP").
struct FieldEdit {
  std::string text;  // as typed; upper-cased when the edit ends
  int width = 0;
  std::string exitKeys;
  FieldType fieldType = FieldType::Character;
  int offset = 0;
};

// What one key did to an edit, and so what the field needs drawn.
enum class FieldKeyOutcome {
  Ignored,  // nothing changed
  Moved,    // the cursor moved; the text is as it was
  Typed,    // one character written at the position before the cursor
  Changed,  // the text changed: the whole field is drawn again
  Ended,    // Enter, Esc or an exit key: the edit is over
};

// Applies one key to the edit. Pre: the text is not longer than the width.
// Post: the text is still not longer than the width and the offset lies
// within it. Draws nothing.
FieldKeyOutcome handleFieldKey(FieldEdit& edit, std::string_view key);

// The field at row/column: its text followed by width - length FillChars.
void drawField(console::Screen& s, int row, int column, const FieldEdit& edit);
// Draws what the key's outcome changed: the typed character, or the whole
// field after a change; nothing for the other outcomes.
void drawFieldChange(console::Screen& s, int row, int column, const FieldEdit& edit, FieldKeyOutcome outcome);

// Edits text at row/column with the given width. exitKeys lists the code
// characters of extended keys that end the editing ("stHP"). The text must
// not be longer than the width.
FieldResult fieldEditor(console::Console& con, int row, int column, std::string_view text,
                        int width, std::string_view exitKeys, FieldType fieldType,
                        FieldOptions options = {});

// Waits for a key and returns it in upper case (the code character of an
// extended key too, so Ctrl+Left comes back as 0 "S").
console::KeyValue getKey(console::Console& con);

// The text followed by width - length FillChars.
std::string padToWidth(std::string_view text, int width);

}  // namespace workbench
