// The fluid description: copies, comparison and the ten user-table slots.
#include "fluidprops/pvt_obj.h"

#include <type_traits>

#include "pvt_fields.h"

IMPLEMENT_DYNCREATE(CPVTObj, CObjectEx)

// The correlations' base holds nothing, so it must add nothing to the shared layout.
namespace {
struct LayoutWithoutCorrelations : CObjectEx {
  double field;
};
struct LayoutWithCorrelations : CObjectEx, CPVTCorrelations {
  double field;
};
static_assert(std::is_empty_v<CPVTCorrelations>);
static_assert(sizeof(LayoutWithCorrelations) == sizeof(LayoutWithoutCorrelations));

bool IsSlot(int index) { return index >= 0 && index < kCalcDataCount; }
}  // namespace

CPVTObj::CPVTObj(const CPVTObj& other) : CObjectEx(), CPVTCorrelations() { *this = other; }

CPVTObj::~CPVTObj() { DeleteTables(); }

void CPVTObj::DeleteTables() {
  for (CTwoDimArray*& table : tables) {
    delete table;
    table = nullptr;
  }
}

CPVTObj& CPVTObj::operator=(const CPVTObj& other) {
  if (&other == this) return *this;
  ForEachSavedField([&](const char*, auto member) { this->*member = other.*member; });
  DeleteTables();
  for (int i = 0; i < kCalcDataCount; ++i) {
    if (other.tables[i]) tables[i] = other.tables[i]->CloneArray();
  }
  return *this;
}

int CPVTObj::Compare(const CPVTObj& other) const {
  bool equal = true;
  ForEachSavedField([&](const char*, auto member) { equal = equal && this->*member == other.*member; });
  for (int i = 0; equal && i < kCalcDataCount; ++i) {
    const CTwoDimArray* mine = tables[i];
    const CTwoDimArray* theirs = other.tables[i];
    equal = (!mine && !theirs) || (mine && theirs && mine->Compare(*theirs));
  }
  return equal ? 1 : 0;
}

void CPVTObj::TakeOver(CPVTObj& loaded) {
  ForEachSavedField([&](const char*, auto member) { this->*member = loaded.*member; });
  // A slot the file left empty keeps its table; a table that was read replaces the contents of
  // the slot's table, so that pointers to it stay good.
  for (int i = 0; i < kCalcDataCount; ++i) {
    if (!loaded.tables[i]) continue;
    if (tables[i]) {
      *tables[i] = *loaded.tables[i];
    } else {
      tables[i] = loaded.tables[i];
      loaded.tables[i] = nullptr;
    }
  }
}

CTwoDimArray* CPVTObj::CreateCalcData(int index) {
  if (!IsSlot(index)) return nullptr;
  auto* table = new CTwoDimArray;
  table->SetArrayName(lpszCALCDATANAMES[index]);
  tables[index] = table;
  return table;
}

CTwoDimArray* CPVTObj::GetCalcData(int index) const { return IsSlot(index) ? tables[index] : nullptr; }

CTwoDimArray* CPVTObj::SetCalcData(int index, const CTwoDimArray& table) {
  if (!IsSlot(index)) return nullptr;
  tables[index] = table.CloneArray();
  return tables[index];
}

CTwoDimArray* CPVTObj::SetCalcDataPtr(int index, CTwoDimArray* table) {
  if (!IsSlot(index)) return nullptr;
  tables[index] = table;
  return table;
}

void CPVTObj::DeleteCalcData(int index) {
  if (!IsSlot(index)) return;
  delete tables[index];
  tables[index] = nullptr;
}
