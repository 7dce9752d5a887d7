#include "analyses/reports/step_table.h"

#include "analyses/apparent_ohip.h"
#include "analyses/reports/report_texts.h"
#include "general/banded_report.h"
#include "model/common/numerics.h"
#include "model/engine/step.h"
#include "vorn_resources.h"

namespace vorn::analyses {

namespace {

enum class ERowState { kFirst, kNotUsed, kValues, kDeselected };

ERowState StateOf(const CApparentOHIPStep& step, bool firstRowForm) {
  if (firstRowForm && step.index == 0) return ERowState::kFirst;
  if (!step.eligible) return ERowState::kNotUsed;
  return step.selected ? ERowState::kValues : ERowState::kDeselected;
}

StepText Constant(const CString& text) {
  return [text](const CApparentOHIPStep&) { return text; };
}

StepText FirstRowText(EFirstRow first, const StepText& values, const CString& zero) {
  switch (first) {
    case EFirstRow::kZero: return Constant(zero);
    case EFirstRow::kValue: return values;
    case EFirstRow::kDashes: return Constant(LoadText(IDS_NO_RATIO));
    case EFirstRow::kBlank: break;
  }
  return Constant(CString());
}

}  // namespace

CStepColumn FixedColumn(const CString& field, StepValue value, int decimals, EFirstRow first) {
  StepText values = [value = std::move(value), decimals](const CApparentOHIPStep& step) {
    return FixedText(value(step), decimals);
  };
  StepText firstText = FirstRowText(first, values, FixedText(0.0, decimals));
  return CStepColumn{field, std::move(values), std::move(firstText)};
}

CStepColumn ScientificColumn(const CString& field, StepValue value, int decimals, EFirstRow first) {
  StepText values = [value = std::move(value), decimals](const CApparentOHIPStep& step) {
    return ScientificText(value(step), decimals);
  };
  StepText firstText = FirstRowText(first, values, ScientificText(0.0, decimals));
  return CStepColumn{field, std::move(values), std::move(firstText)};
}

CStepColumn BlankColumn(const CString& field) { return CStepColumn{field, Constant(CString()), Constant(CString())}; }

StepValue Member(double CApparentOHIPStep::*member) {
  return [member](const CApparentOHIPStep& step) { return step.*member; };
}

StepValue Sum(StepValue a, StepValue b) {
  return [a = std::move(a), b = std::move(b)](const CApparentOHIPStep& step) {
    return vorn::model::SumOfValues(a(step), b(step));
  };
}

StepValue Ratio(StepValue n, StepValue d) {
  return [n = std::move(n), d = std::move(d)](const CApparentOHIPStep& step) {
    return vorn::model::QuotientOfValues(n(step), d(step));
  };
}

CStepTable::CStepTable(UINT templateId, const char* markField, bool firstRowForm)
    : m_nTemplateId(templateId), m_csMarkField(markField), m_bFirstRowForm(firstRowForm) {}

CStepTable& CStepTable::Add(CStepColumn column) {
  m_Columns.push_back(std::move(column));
  return *this;
}

void CStepTable::Write(CBandedReport& writer, const CApparentOHIP& analysis,
                       const std::function<void(CBandedReport& writer)>& header) const {
  writer.BeginSection(m_nTemplateId, "Header");
  if (header) header(writer);
  for (int i = 0; i < analysis.GetStepCount(); ++i) WriteRow(writer, *analysis.GetStep(i));
  writer.EndSection();
}

void CStepTable::WriteRow(CBandedReport& writer, const CApparentOHIPStep& step) const {
  writer.BeginSection(m_nTemplateId, "Detail");
  writer.Set("PT", step.index);
  const ERowState state = StateOf(step, m_bFirstRowForm);
  const CString mark = state == ERowState::kNotUsed      ? LoadText(IDS_NOT_USED)
                       : state == ERowState::kDeselected ? LoadText(IDS_DESELECTED)
                                                         : CString();
  for (const CStepColumn& column : m_Columns) {
    CString text;
    bool numeric = column.numeric;
    if (state == ERowState::kFirst) {
      text = column.first(step);
    } else if (state == ERowState::kValues) {
      text = column.values(step);
    } else if (column.field == m_csMarkField) {
      text = mark;
      numeric = false;
    }
    if (text.IsEmpty()) {
      writer.Set(column.field, CString(kBlankText));
    } else if (numeric) {
      writer.SetNumberText(column.field, text);
    } else {
      writer.Set(column.field, text);
    }
  }
  writer.EndSection();
}

}  // namespace vorn::analyses
