#include "workbench/study_template.h"

#include "workbench/record_fields.h"

namespace workbench {

int countOfText(const std::string& text) { return roundedValue(text); }

std::vector<TemplateField> commonTemplateStart() {
  return {
      {StudyText::Date, "Study Date:", 4, 2, 4, 22, 10, 10},
      {StudyText::PartNumber, "Part Number:", 4, 43, 4, 58, 20, 20},
      {StudyText::Characteristic, "Char. Measured:", 5, 2, 5, 22, 15, 15},
      {StudyText::Unit, "Unit of Meas:", 5, 43, 5, 58, 10, 10},
  };
}

}  // namespace workbench
