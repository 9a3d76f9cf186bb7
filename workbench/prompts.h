#pragma once
// The small prompts the entry screens share: StatusWord, WarningBox with its
// ConfirmPrompt, NoticeBox, DirectoryFullNotice, FieldKeyHelp, ClearArea.

#include <string>

#include "console/console.h"
#include "workbench/screen_colours.h"

namespace workbench {

// The StatusWords, row 2, column 65.
enum class Status {
  EnterData = 1,  // "ENTER DATA  "
  EditData,       // "EDIT DATA   "
  Saving,         // "SAVING      "
  InvalidData,    // "INVALID DATA "
  Retrieve,       // "RETRIEVE    "
  Delete,         // "DELETE      "
  SaveGage,       // "SAVE GAGE   "
  SaveStudy,      // "SAVE STUDY  "
  Today,          // today's date
  Blank,          // eleven blanks
};
void statusWord(console::Console& con, const ScreenColours& colours, Status status);

// The texts of the WarningBox.
enum class Warning {
  DataNotSaved,   // "Any Data NOT Saved will be Lost."
  MemoryCleared,  // "Data Will be Cleared From Memory."
  StudyCleared,   // "Study will be Cleared from Memory."
  StudyDeleted,   // "All Data for this Study will be Deleted"
};
void warningBox(console::Console& con, const ScreenColours& colours, int row, int column, Warning warning);
// "Confirm  Y(Yes)/N(No)" on the row under the warning.
void confirmPrompt(console::Console& con, int row, int column);
// Reads keys with GetKey until "Y" or "N"; true for "Y".
bool askYesNo(console::Console& con);
// The WarningBox and its ConfirmPrompt at row/column, then askYesNo. The
// cursor waits behind the prompt, or at cursorRow/cursorColumn when given.
bool confirm(console::Console& con, const ScreenColours& colours, int row, int column, Warning warning,
             int cursorRow = 0, int cursorColumn = 0);

// The texts of the NoticeBox.
enum class Notice {
  NoGage,       // "No Gage in Memory. "
  NoStudyData,  // "No Study Data in Memory for Current Gage."
  NoStudy,      // "No Study in Memory.  "
};
void noticeBox(console::Console& con, const ScreenColours& colours, int column, Notice notice);
// The NoticeBox at column, then any key (GetKey).
void showNotice(console::Console& con, const ScreenColours& colours, int column, Notice notice);
// 1 parts (gage library full), 2 studies (study directory full); waits for F10.
void directoryFullNotice(console::Console& con, int& which);
// A text on row 25 until any key, then row 25 blank again.
void bottomRowNotice(console::Console& con, const ScreenColours& colours, const std::string& text);
// "Gage Changed by Another Program: Retrieve It Again.  Any Key" on row
// 25 when a save finds the gage's library record or the study's entry
// changed since this program read them; any key, then row 25 is blank.
void gageChangedNotice(console::Console& con, const ScreenColours& colours);
void fieldKeyHelp(console::Console& con);
// Blanks the FieldKeyHelp lines, so that a box drawn across them leaves no
// piece of them standing beside it.
void clearFieldKeyHelp(console::Console& con);
void clearArea(console::Console& con, int firstRow, int lastRow, int column, int width);

}  // namespace workbench
