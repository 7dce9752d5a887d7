#pragma once
// The Aquifer Properties pages' rules: the flow models a geometry offers, which quantities and
// constants a flow model and geometry show, the check of a working copy of the aquifer data
// with its one message, and the commit that copies the working copy into the case.
#include <array>
#include <vector>

#include "core/cstring.h"
#include "model/dataentry/correlation_pages_model.h"
#include "model/dataentry/page_commit.h"

class CAquiferData;
class CVornCase;

namespace vorn::model {

enum class EAquiferQuantity {
  kWidth,
  kFlowAngle,
  kRRes,
  kRAq,
  kLRes,
  kLAq,
  kHRes,
  kHAq,
  kPorosity,
  kViscBrine,
  kPermBrine,
  kKvKh,
};
inline constexpr int kAquiferQuantityCount = 12;

// The six volumetric slots of the Data page (1229 to 1234).
inline constexpr int kVolumetricSlots = 6;
inline constexpr int kFirstVolumetricSlot = 1229;

struct CAquiferLayout {
  // The quantity in each volumetric slot; false in `shown` hides the slot.
  std::array<EAquiferQuantity, kVolumetricSlots> slots{};
  std::array<bool, kVolumetricSlots> shown{};
  // Brine viscosity and permeability (group 1260); Kv/Kh in 1241.
  bool flowData = false;
  bool kvKh = false;
  // Constants besides U: a or J in 1257, rD in 1258, zD in 1259.
  bool a = false;
  bool j = false;
  bool rD = false;
  bool zD = false;

  bool Shows(EAquiferQuantity q) const;
};
CAquiferLayout AquiferLayout(int flowModel, int geometry);

struct CFlowModelItem {
  unsigned textId;
  int model;
};
// The flow models offered for a geometry, in list order.
std::vector<CFlowModelItem> FlowModelList(int geometry);
// The list index after the geometry changed: the same flow model when the new list has it,
// else the previous index when the new list is long enough, else 0.
int FlowModelIndexAfterGeometryChange(int previousIndex, int oldGeometry, int newGeometry);
// The boundary a flow model implies (-1: the user chooses, linear unsteady state only).
int ImpliedBoundary(int flowModel, int geometry);

// The label and unit a quantity shows beside its edit, and the edit's decimal places.
struct CQuantityText {
  const char* label;
  const char* unit;
  int decimals;
};
CQuantityText QuantityText(EAquiferQuantity q);

double QuantityOf(const CAquiferData& data, EAquiferQuantity q);
void SetQuantity(CAquiferData& data, EAquiferQuantity q, double value);

// The constants the layout shows, from the working copy (a hidden quantity enters as 0); no
// value for those not shown or not computable.
struct CAquiferConstants {
  double u = 0.0;
  double a = 0.0;
  double j = 0.0;
  double rD = 0.0;
  double zD = 0.0;
};
CAquiferConstants AquiferConstants(const CVornCase& vornCase, const CAquiferData& working);

// "The following information must be updated on the Data tab:" and a line for every shown
// quantity that breaks its rule, and for rD and zD out of range; empty when all is well.
CString AquiferCheckMessage(const CVornCase& vornCase, const CAquiferData& working);

// Checks an active working copy, then copies it into the case (with the Active flag), resets
// the sensitivities when the model changed, clears the prediction's water influx when the
// aquifer is off, and closes the windows that depend on a changed aquifer. The brine
// viscosity's mode (1 by correlation, 0 specified, -1 not shown) and the brine data its
// correlation sheet was given go into the case's PVT data with it.
CPageCommit CommitAquifer(CVornCase& vornCase, CAquiferData working, int active, int brineViscosityMode = -1,
                          const CCorrelationInputs& inputs = {});

}  // namespace vorn::model
