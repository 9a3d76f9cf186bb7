#include "workbench/paged_list.h"

#include <string>

#include "console/keys.h"
#include "workbench/field_editor.h"
#include "workbench/numbers.h"
#include "workbench/record_fields.h"

namespace workbench {

namespace {
constexpr int kPageLines = 10;
constexpr int kFirstLineRow = 5;
}  // namespace

std::string itemNumberText(int item) {
  std::string text = " " + std::to_string(item);
  if (text.size() < 8) text.resize(8, ' ');
  return text;
}

int pagedSelection(StudySession& session, int count, int fieldRow,
                   const std::function<void(int row, int item)>& drawLine) {
  auto& con = session.con();
  int p = 0;
  auto showPage = [&] {
    int line = 0;
    while (line < kPageLines && p < count) {
      ++p;
      ++line;
      drawLine(kFirstLineRow - 1 + line, p);
    }
    if (p >= 11 && line < kPageLines)
      for (int row = kFirstLineRow + line; row <= kFirstLineRow + kPageLines - 1; ++row)
        con.screen().printAt(row, 2, std::string(75, ' '));
  };
  showPage();
  std::string text;
  for (;;) {
    const FieldResult r = fieldEditor(con, fieldRow, 20, text, 3, exit_keys::kPaging, FieldType::Character);
    if (console::isEsc(r.key)) return 0;
    const double v = valueOf(r.text);
    // A value such as .5 lies above 0 but rounds to no item: edited again.
    if (v > 0 && v <= count) {
      const int item = roundedValue(r.text);
      if (item >= 1 && item <= count) return item;
    }
    const char code = console::extendedCode(r.key);
    if (code == console::key::kPgUp) {
      const int back = p % kPageLines == 0 ? kPageLines : p % kPageLines;
      p = std::max(0, p - back - kPageLines);
      showPage();
      text.clear();
    } else if (code == console::key::kPgDn) {
      if (p >= count) p = 0;
      showPage();
      text.clear();
    } else {
      text = r.text;
    }
  }
}

}  // namespace workbench
