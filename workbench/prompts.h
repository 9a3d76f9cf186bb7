#pragma once
// The small prompts the entry screens share: StatusWord, WarningBox with its
// ConfirmPrompt, NoticeBox, DirectoryFullNotice, FieldKeyHelp, ClearArea.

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
// The same by the number of the status (1 "ENTER DATA  " ... 10 blanks).
void statusWord(console::Console& con, const ScreenColours& colours, int n);
// 1 "Any Data NOT Saved will be Lost." ... 4 "All Data for this Study will be Deleted".
void warningBox(console::Console& con, const ScreenColours& colours, int row, int column, int n);
void confirmPrompt(console::Console& con, int row, int column);
// Reads keys with GetKey until "Y" or "N"; true for "Y".
bool askYesNo(console::Console& con);
// 1 "No Gage in Memory. ", 2 "No Study Data in Memory for Current Gage.",
// 4 "No Study in Memory.  ".
void noticeBox(console::Console& con, const ScreenColours& colours, int column, int n);
// 1 parts (gage library full), 2 studies (study directory full); waits for F10.
void directoryFullNotice(console::Console& con, int& which);
void fieldKeyHelp(console::Console& con);
void clearArea(console::Console& con, int firstRow, int lastRow, int column, int width);

}  // namespace workbench
