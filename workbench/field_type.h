#pragma once
// What a field of a screen accepts as it is typed.

namespace workbench {

enum class FieldType {
  Numeric,    // the characters 0-9 - + .
  Character,  // every character from blank to "~"
  None,       // no characters: only the editing and exit keys act
  Mark,       // letters, digits and the minus sign: a grading mark ("G", "NG", "-2")
};

}  // namespace workbench
