#include "reports/study_programs.h"

#include "accuracy/accuracy_program.h"
#include "type1/type1_program.h"
#include "linearity/linearity_program.h"
#include "linearity/linearity_report_side.h"
#include "longmethod/long_method_program.h"
#include "longmethod/long_report_side.h"
#include "shortmethod/short_method_program.h"
#include "shortmethod/short_report_side.h"

namespace reports {

namespace {

template <class M>
std::unique_ptr<workbench::StudyMethod> make() {
  return std::make_unique<M>();
}

// clang-format off
const StudyProgramEntry kPrograms[] = {
    {longmethod::longMethodProgram, make<longmethod::LongMethod>, longmethod::reportSide},
    {shortmethod::shortMethodProgram, make<shortmethod::ShortMethod>, shortmethod::reportSide},
    {accuracy::accuracyProgram, make<accuracy::AccuracyMethod>, accuracySide},
    {linearity::linearityProgram, make<linearity::LinearityMethod>, linearity::reportSide},
    {capability::type1Program, make<capability::Type1Method>, type1Side},
};
// clang-format on

}  // namespace

std::span<const StudyProgramEntry> studyPrograms() { return kPrograms; }

}  // namespace reports
