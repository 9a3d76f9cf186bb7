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

std::string countRuleText(const CountRule& count) {
  if (count.name.empty()) return {};
  return count.name + ": " + std::to_string(count.minimum) + " to " + std::to_string(count.maximum);
}

TemplateField countField(StudyText text, std::string label, int row, int editWidth) {
  return {text, std::move(label), row, 2, row, 30, 2, editWidth, FieldType::Numeric};
}

std::vector<TemplateField> templateFields(std::vector<TemplateField> start,
                                          std::initializer_list<TemplateField> own, int performedByColumn) {
  start.insert(start.end(), own);
  start.push_back({StudyText::PerformedBy, "Performed By:", 13, 2, 13, performedByColumn, 20, 20});
  start.push_back({StudyText::Comment, "Comment:", 14, 2, 14, 10, 70, 70});
  return start;
}

std::vector<TemplateField> templateWithSpecification() {
  std::vector<TemplateField> fields = commonTemplateStart();
  fields.insert(fields.end(), {
      {StudyText::MinimumSpec, "Minimum Spec.:", 6, 2, 6, 22, 8, 8},
      {StudyText::MaximumSpec, "Maximum Spec.:", 6, 43, 6, 58, 8, 8},
      {StudyText::Process, "Process (6 sigma):", 7, 2, 7, 22, 8, 8},
  });
  return fields;
}

}  // namespace workbench
