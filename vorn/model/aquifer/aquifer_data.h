#pragma once
// CAquiferData: the aquifer model of a case as entered: whether an aquifer acts, its geometry,
// flow model and outer boundary, its dimensions and properties and its constants. -1 in a real
// member means not entered.
#include <span>

#include "archive/object_ex.h"
#include "core/cstring.h"
#include "model/common/keyed_fields.h"

class CArchiveEx;

class CAquiferData : public CObjectEx {
  DECLARE_DYNCREATE(CAquiferData)
 public:
  // Geometries.
  static constexpr int kRadial = 0;
  static constexpr int kLinear = 1;
  static constexpr int kBottomwater = 2;
  // Flow models.
  static constexpr int kUnsteadyState = 0;
  static constexpr int kSchilthuisSteadyState = 1;
  static constexpr int kFetkovichSteadyState = 2;
  static constexpr int kPot = 3;
  static constexpr int kFetkovichPseudoSteadyState = 4;
  // Outer boundaries.
  static constexpr int kConstantPressure = 0;
  static constexpr int kNoFlow = 1;

  CAquiferData() = default;
  CAquiferData(const CAquiferData& other) = default;
  CAquiferData& operator=(const CAquiferData& other) = default;
  // Every member.
  void Copy(const CAquiferData& src) { *this = src; }

  BOOL IsActive() const { return m_nActive != 0; }
  int GetActive() const { return m_nActive; }
  void SetActive(int active) { m_nActive = active; }
  int GetGeometry() const { return m_nGeometry; }
  void SetGeometry(int geometry) { m_nGeometry = geometry; }
  int GetFlowModel() const { return m_nFlowModel; }
  void SetFlowModel(int model) { m_nFlowModel = model; }
  int GetBoundaryCondition() const { return m_nBoundaryCondition; }
  void SetBoundaryCondition(int condition) { m_nBoundaryCondition = condition; }
  int GetCalculateConstants() const { return m_nCalculateConstants; }
  void SetCalculateConstants(int calculate) { m_nCalculateConstants = calculate; }

  double GetPorosity() const { return m_dPorosity; }
  void SetPorosity(double v) { m_dPorosity = v; }
  double GetReservoirThickness() const { return m_dResThickness; }
  void SetReservoirThickness(double v) { m_dResThickness = v; }
  double GetAquiferThickness() const { return m_dAqThickness; }
  void SetAquiferThickness(double v) { m_dAqThickness = v; }
  double GetInnerRadius() const { return m_dRInner; }
  void SetInnerRadius(double v) { m_dRInner = v; }
  double GetOuterRadius() const { return m_dROuter; }
  void SetOuterRadius(double v) { m_dROuter = v; }
  double GetFlowAngle() const { return m_dFlowAngle; }
  void SetFlowAngle(double v) { m_dFlowAngle = v; }
  double GetReservoirLength() const { return m_dLRes; }
  void SetReservoirLength(double v) { m_dLRes = v; }
  double GetAquiferLength() const { return m_dLAq; }
  void SetAquiferLength(double v) { m_dLAq = v; }
  double GetWidth() const { return m_dWidth; }
  void SetWidth(double v) { m_dWidth = v; }
  double GetKvKh() const { return m_dKvKh; }
  void SetKvKh(double v) { m_dKvKh = v; }
  double GetBrineViscosity() const { return m_dViscBrine; }
  void SetBrineViscosity(double v) { m_dViscBrine = v; }
  double GetBrinePermeability() const { return m_dPermBrine; }
  void SetBrinePermeability(double v) { m_dPermBrine = v; }
  double GetU() const { return m_dU; }
  void SetU(double v) { m_dU = v; }
  double GetRD() const { return m_drD; }
  void SetRD(double v) { m_drD = v; }
  double GetA() const { return m_da; }
  void SetA(double v) { m_da = v; }
  double GetZD() const { return m_dZd; }
  void SetZD(double v) { m_dZd = v; }
  double GetJ() const { return m_dJ; }
  void SetJ(double v) { m_dJ = v; }

  // "Radial Unsteady-State Aquifer", or "No Aquifer" when none acts.
  CString GetDescription() const;
  // The unit of U: "MMSTB/psi", or "MMSTB/(psi days)" for the Schilthuis steady state.
  CString GetConstantUnits() const;
  // The unit of J: "MSTB/psi days".
  CString GetProductivityIndexUnits() const;

  void Serialize(CArchiveEx& archive) override;

 private:
  static std::span<const vorn::model::CKeyedField<CAquiferData>> FileFields();

  int m_nActive = 0;
  int m_nGeometry = kRadial;
  int m_nFlowModel = kUnsteadyState;
  int m_nBoundaryCondition = kNoFlow;
  double m_dPorosity = -1.0;
  double m_dResThickness = -1.0;
  double m_dAqThickness = -1.0;
  double m_dRInner = -1.0;
  double m_dROuter = -1.0;
  double m_dFlowAngle = 360.0;
  double m_dLRes = -1.0;
  double m_dLAq = -1.0;
  double m_dWidth = -1.0;
  double m_dKvKh = 0.1;
  double m_dViscBrine = -1.0;
  double m_dPermBrine = -1.0;
  double m_dU = -1.0;
  double m_drD = -1.0;
  double m_da = -1.0;
  double m_dZd = -1.0;
  double m_dJ = -1.0;
  int m_nCalculateConstants = 0;
};
