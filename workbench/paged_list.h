#pragma once
// The paged selection list of the gage retrieve and the study list: ten
// items a page from row 5, PgUp and PgDn, and the selection field.

#include <functional>
#include <string>

#include "workbench/study_session.h"

namespace workbench {

// Pages through `count` items, drawing item i (1-based) on `row` with
// drawLine, and edits the selection field (width 3, type Character, exit keys
// PgUp and PgDn) at fieldRow, column 20. Returns the selected item, or 0
// when the operator leaves with Esc. An item is valid when the value of the
// field lies in 0 < v <= count and rounds to an item of the list.
// The item number of a list line as written at column 2: a leading blank,
// the number, and blanks up to column 9, so that a shorter number never
// leaves a digit of the page before standing behind it (" 1" over " 21").
std::string itemNumberText(int item);

int pagedSelection(StudySession& session, int count, int fieldRow,
                   const std::function<void(int row, int item)>& drawLine);

}  // namespace workbench
