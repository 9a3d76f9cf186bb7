// One keystroke through the FieldEditor on the virtual back end: the field
// drawn, the key read and acted on, the editing ended with Enter - what a
// reading typed into a cell of the data entry grid costs.

#include <benchmark/benchmark.h>

#include <vector>

#include "console/keys.h"
#include "console/virtual_console.h"
#include "workbench/field_editor.h"

namespace {

void editWith(benchmark::State& state, const std::vector<console::KeyValue>& keys) {
  console::VirtualConsole con;
  for (auto _ : state) {
    con.typeKeys(keys);
    workbench::FieldResult r = workbench::fieldEditor(con, 5, 18, "12.5", 8, workbench::exit_keys::kPagedGrid, workbench::FieldType::Numeric);
    benchmark::DoNotOptimize(r);
  }
}

// A digit typed over the first character.
void BM_FieldEditorDigit(benchmark::State& state) { editWith(state, {"7", "\r"}); }
BENCHMARK(BM_FieldEditorDigit);

// Backspace at the end, which redraws the field.
void BM_FieldEditorBackspace(benchmark::State& state) {
  editWith(state, {console::extendedKey(console::key::kEnd), "\b", "\r"});
}
BENCHMARK(BM_FieldEditorBackspace);

}  // namespace
