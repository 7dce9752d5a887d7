// The sample projects and project fixtures, built from their constructed numbers.
#include "project_examples.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "fluidprops/two_dim_array.h"
#include "model/aquifer/aquifer_influx.h"
#include "model/common/analysis_kind.h"
#include "model/case/case_analysis.h"
#include "model/prediction/gcp_series.h"
#include "model/history/pressure.h"
#include "model/history/production.h"
#include "model/pvt/pvt_data.h"
#include "model/case/vorn_case.h"

namespace vorn::model::testing {
namespace {

double Rounded(double x, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return std::round(x * scale) / scale;
}

// The root of f between lo and hi (f changes sign there), to the last bit that bisection finds.
double Root(const std::function<double(double)>& f, double lo, double hi) {
  double fLo = f(lo);
  double fHi = f(hi);
  for (int i = 0; i < 300; ++i) {
    const double mid = 0.5 * (lo + hi);
    if (mid <= lo || mid >= hi) break;
    const double fMid = f(mid);
    if ((fMid < 0.0) == (fLo < 0.0)) {
      lo = mid;
      fLo = fMid;
    } else {
      hi = mid;
      fHi = fMid;
    }
  }
  return std::fabs(fLo) <= std::fabs(fHi) ? lo : hi;
}

double DaysSince(const CDate& start, int year, int month, int day) {
  return CDate(year, month, day).JulianValue() - start.JulianValue();
}

std::unique_ptr<CVornDoc> NewProject(const char* reservoir, const char* engineer, const CDate& start, int timeType,
                                     int volumeType, int reservoirType, int gasCap, const char* log) {
  auto doc = std::make_unique<CVornDoc>();
  doc->CreateOutlineBranches();
  doc->SetReservoirName(reservoir);
  doc->SetEngineer(engineer);
  doc->SetStartDate(start);
  doc->SetTimeType(timeType);
  doc->SetVolumeType(volumeType);
  doc->SetReservoirType(reservoirType);
  doc->SetGasCap(gasCap);
  doc->SetLog(log);
  doc->GetBranchArray().GetAt(0)->SetState(kOutlineExpanded);
  return doc;
}

CVornCase* AddCase(CVornDoc& doc, const char* name, const char* description) {
  auto* vornCase = new CVornCase(name);
  vornCase->SetDescription(description);
  vornCase->GetBranchArray().GetAt(0)->SetState(kOutlineExpanded);
  doc.AddCase(vornCase);
  return vornCase;
}

void SetRock(CVornCase& c, double pi, double swo, double sog, double swg, double cw, double cf) {
  CReservoirData& rock = c.GetReservoirData();
  rock.SetInitialPressure(pi);
  rock.SetSwo(swo);
  rock.SetSog(sog);
  rock.SetSwg(swg);
  rock.SetCwType(0);
  rock.SetCw(cw);
  rock.SetCfType(CReservoirData::kCfConstant);
  rock.SetCfCorrelation(0);
  rock.SetConstantCf(cf);
}

// A gas of the given gravity at the reservoir temperature, its pseudo-criticals by the
// program's own correlation for natural gas (the case's gas type).
void SetGas(CPVTData& pvt, double tempF, double sgg, double pi) {
  pvt.SetTempF(tempF);
  pvt.SetResTemp(tempF);
  pvt.SetInitPsi(pi);
  pvt.SetSGg(sgg);
  double tc = 0.0;
  double pc = 0.0;
  CPVTCorrelations::TCPC(tempF, pi, sgg, pvt.GetGasType(), 0.0, 0.0, 0.0, tc, pc);
  pvt.SetTc(tc);
  pvt.SetPc(pc);
}

void AddEntry(CVornCase& c, double days, double pressure, double np, double gp, double wp) {
  c.GetPressureArray().Add(new CPressure(days, pressure));
  auto* record = new CProduction();
  record->SetTime(days);
  record->SetNp(np);
  record->SetGp(gp);
  record->SetWp(wp);
  c.GetProductionArray().Add(record);
}

// Adds an entry and its production; its pressure is the root of the balance between lo and
// Pi, Pi itself at time 0. The balance reads the entry as the case's own terms see it.
void AddSolvedEntry(CVornCase& c, double days, double np, double gp, double wp, double lo,
                    const std::function<double(CPressure&)>& balance) {
  const double pi = c.GetReservoirData().GetInitialPressure();
  AddEntry(c, days, pi, np, gp, wp);
  if (days == 0.0) return;
  CPressure& entry = *c.GetPressureArray().GetAt(c.GetPressureArray().GetCount() - 1);
  entry.SetPressure(Root(
      [&](double p) {
        entry.SetPressure(p);
        return balance(entry);
      },
      lo, pi));
}

// A gas reservoir without an aquifer: the withdrawal F equals G (Eg + Efwg).
std::function<double(CPressure&)> VolumetricGasBalance(CVornCase& c, double g) {
  return [&c, g](CPressure& e) { return e.GetF(c) - g * (e.GetEg(c) + e.GetEfwg(c)); };
}

// Condensate with the gas: its gravity and the gas-oil ratio of the well stream (Mscf/STB).
void SetCondensate(CPVTData& pvt, double api, double gor) {
  pvt.SetCondensateGravity(api);
  pvt.SetGOR(gor);
}

// A one-column table of pressure rows.
CTwoDimArray* PutTable(CPVTData& pvt, int slot, const std::vector<double>& pressures, const std::vector<double>& values,
                       double column = 0.0) {
  pvt.DeleteCalcData(slot);
  CTwoDimArray* table = pvt.CreateCalcData(slot);
  const CString name = table->GetArrayName();
  table->Init(static_cast<int>(pressures.size()), pressures.data(), 1, &column, values.data());
  table->SetArrayName(name);
  table->SetRowHdrAscending(true);
  return table;
}

// Each line of the text that begins with the key, and the lines that follow it.
void EraseLines(std::string& text, const std::string& keyPrefix, int following = 0) {
  std::size_t at = 0;
  while ((at = text.find("\r\n" + keyPrefix, at)) != std::string::npos) {
    const std::size_t start = at + 2;
    std::size_t end = start;
    for (int i = 0; i <= following; ++i) end = text.find("\r\n", end) + 2;
    text.erase(start, end - start);
  }
}

// Every section of that name with its opening empty line, up to the next empty line.
void EraseBlocks(std::string& text, const std::string& section) {
  const std::string marker = "\r\n\r\n[" + section + "]\r\n";
  std::size_t at = 0;
  while ((at = text.find(marker, at)) != std::string::npos) {
    const std::size_t start = at + 2;
    std::size_t end = text.find("\r\n\r\n", start + 2);
    end = end == std::string::npos ? text.size() : end + 2;
    text.erase(start, end - start);
  }
}

// Sub-sections without an empty line of their own: the section line up to the key line that
// ends them.
void EraseSubSections(std::string& text, const std::string& section, const std::string& lastKey) {
  const std::string marker = "\r\n[" + section + "]\r\n";
  std::size_t at = 0;
  while ((at = text.find(marker, at)) != std::string::npos) {
    const std::size_t start = at + 2;
    const std::size_t end = text.find("\r\n", text.find("\r\n" + lastKey, start) + 2) + 2;
    text.erase(start, end - start);
  }
}

// The 31st flag line of every pressure entry.
void EraseLastFlagLines(std::string& text) {
  std::size_t at = 0;
  while ((at = text.find("\r\nPressure=", at)) != std::string::npos) {
    std::size_t line = text.find("\r\n", at + 2) + 2;
    for (int word = 0; word < CPressure::kFlagWordsBefore21; ++word) line = text.find("\r\n", line) + 2;
    text.erase(line, text.find("\r\n", line) + 2 - line);
    at = line;
  }
}

// The single description line of the first version: the lines after one another.
void ToSingleDescriptionLines(std::string& text) {
  std::size_t at = 0;
  while ((at = text.find("\r\n[Case]\r\n", at)) != std::string::npos) {
    const std::size_t size = text.find("\r\nSize=", at) + 2;
    const std::size_t sizeEnd = text.find("\r\n", size);
    const int count = std::atoi(text.substr(size + 5, sizeEnd - size - 5).c_str());
    std::string joined;
    std::size_t line = sizeEnd + 2;
    for (int i = 0; i < count; ++i) {
      const std::size_t end = text.find("\r\n", line);
      if (i > 0) joined += ' ';
      joined += text.substr(line + 12, end - line - 12);  // after "Description="
      line = end + 2;
    }
    text.replace(size, line - size, "Description=" + joined + "\r\n");
    at = size;
  }
}

// The wells a prediction produces through: a well test (rate in the project's volume unit a
// day, at the reservoir and flowing pressures of the test), the producing wells and their
// flowing bottom-hole pressure from the start on.
void SetWells(CVornCase& c, double rate, double testPressure, double fbhp, int wells) {
  CWellData& data = c.GetWellData();
  data.SetQf(rate);
  data.SetRESP(testPressure);
  data.SetFBHP(fbhp);
  data.SetInitialWellCount(wells);
  data.SetInitialFBHP(fbhp);
}

// Gas-oil relative permeabilities against the liquid saturation, from the connate water to
// 1: Corey curves with a residual liquid of 0.45 and a critical gas saturation of 0.05.
void SetRelativePermeabilities(CVornCase& c, const std::vector<double>& liquid) {
  CWellData& wells = c.GetWellData();
  wells.InsertRelPermRows(0, static_cast<int>(liquid.size()));
  for (int i = 0; i < static_cast<int>(liquid.size()); ++i) {
    const double so = liquid[i];
    wells.SetRelPermSo(i, so);
    wells.SetRelPermKro(i, so <= 0.45 ? 0.0 : Rounded(std::pow((so - 0.45) / 0.55, 3.0), 4));
    wells.SetRelPermKrg(i, so >= 0.95 ? 0.0 : Rounded(0.8 * std::pow((0.95 - so) / 0.7, 2.0), 4));
  }
}

// Oil and gas viscosities (cp) of a light oil and its gas from 400 psia to past Pi.
void SetViscosities(CVornCase& c, double topPressure) {
  CWellData& wells = c.GetWellData();
  const double pressures[] = {400.0, 1200.0, 2000.0, 2800.0, topPressure};
  const double oil[] = {1.42, 1.05, 0.82, 0.68, 0.61};
  const double gas[] = {0.0128, 0.0151, 0.0179, 0.0208, 0.0231};
  wells.InsertViscosityRows(0, static_cast<int>(std::size(pressures)));
  for (int i = 0; i < static_cast<int>(std::size(pressures)); ++i) {
    wells.SetViscosityP(i, pressures[i]);
    wells.SetViscosityUo(i, oil[i]);
    wells.SetViscosityUg(i, gas[i]);
  }
}

// History and predictions on: the prediction starts at the last production record and runs for
// the years given, in the default monthly steps.
void PredictFromLastRecord(CVornCase& c, double years) {
  CPredictionData& prediction = c.GetPredictionData();
  const CProductionArray& history = c.GetProductionArray();
  const double last = history.GetAt(history.GetCount() - 1)->GetTime();
  prediction.SetHistory(1);
  prediction.SetPredictions(1);
  prediction.SetStartDate(last);
  prediction.SetEndDate(last + std::round(years * 365.25));
}

}  // namespace

std::unique_ptr<CVornDoc> BuildDryGasExample() {
  const CDate start(2015, 1, 1);
  auto doc = NewProject("North Dome", "R. Halvorsen", start, CVornDoc::kDates, 0, CVornDoc::kDryGas, 0,
                        "01/05/2015 Project set up from the field file.\r\n"
                        "Pressures are static gradient surveys at datum, one per quarter.\r\n"
                        "No water produced; no aquifer seen on the seismic.");
  CVornCase& c = *AddCase(*doc, "Base Case",
                          "Volumetric dry-gas reservoir, no aquifer.\r\n"
                          "Rock and water compressibility neglected: p/Z against Gp is a straight line.");
  const double pi = 4200.0;
  // A gas reservoir has no oil zone: its oil-zone saturations Swo and Sog are 0.
  SetRock(c, pi, 0.0, 0.0, 0.2, 0.0, 0.0);
  CPVTData& pvt = c.GetPVTData();
  SetGas(pvt, 195.0, 0.62, pi);
  const double piOverZi = pi / pvt.GetZ(pi);
  for (int quarter = 0; quarter <= 24; ++quarter) {
    const double days = DaysSince(start, 2015 + quarter / 4, 1 + 3 * (quarter % 4), 1);
    const double years = days / 365.25;
    // 42 MMscf/d declining at 12 percent a year, cumulatives to the MMscf.
    const double gp = Rounded(0.042 * 365.25 / 0.12 * (1.0 - std::exp(-0.12 * years)), 3);
    const double target = piOverZi * (1.0 - gp / kDryGasOGIP);
    const double p = quarter == 0 ? pi : Root([&](double x) { return x / pvt.GetZ(x) - target; }, 100.0, pi);
    AddEntry(c, days, p, 0.0, gp, 0.0);
  }
  c.SetInitialOGIP(kDryGasOGIP);
  // Four wells, 5.5 MMscf/d each at 3300 psia in the test.
  SetWells(c, 0.0055, 3300.0, 1000.0, 4);
  PredictFromLastRecord(c, 10.0);
  return doc;
}

std::unique_ptr<CVornDoc> BuildAquiferGasExample() {
  const CDate start(2012, 7, 1);
  auto doc = NewProject("Kestrel", "A. Moreau", start, CVornDoc::kDates, 0, CVornDoc::kDryGas, 0,
                        "07/02/2012 First production.\r\n"
                        "2016: first water at the flank wells; the pressure decline flattens.\r\n"
                        "Aquifer modelled as a pot: radial, 5 times the reservoir radius.");
  CVornCase& c = *AddCase(*doc, "Pot Aquifer",
                          "Dry gas with edge water.\r\n"
                          "The aquifer is a pot, U from its pore volume and compressibility.");
  const double pi = 5200.0;
  const double swg = 0.24;
  const double cw = 3.1e-6;
  const double cf = 3.6e-6;
  const double cfAquifer = 4.0e-6;
  // No oil zone: Swo and Sog 0.
  SetRock(c, pi, 0.0, 0.0, swg, cw, cf);
  c.GetReservoirData().SetCfAquifer(cfAquifer);
  CPVTData& pvt = c.GetPVTData();
  SetGas(pvt, 230.0, 0.68, pi);
  pvt.SetNaCl(3.0);

  CAquiferData& aquifer = c.GetAquiferData();
  const double porosity = 0.21;
  const double thickness = 55.0;
  const double rInner = 3200.0;
  const double rOuter = 16000.0;
  aquifer.SetActive(1);
  aquifer.SetGeometry(CAquiferData::kRadial);
  aquifer.SetFlowModel(CAquiferData::kPot);
  aquifer.SetBoundaryCondition(CAquiferData::kNoFlow);
  aquifer.SetPorosity(porosity);
  aquifer.SetReservoirThickness(thickness);
  aquifer.SetAquiferThickness(thickness);
  aquifer.SetInnerRadius(rInner);
  aquifer.SetOuterRadius(rOuter);
  aquifer.SetBrinePermeability(150.0);
  aquifer.SetBrineViscosity(0.35);
  // The pot's pore volume (RB) times its compressibility, in MMRB/psi.
  const double poreVolume = 3.141592653589793 * (rOuter * rOuter - rInner * rInner) * thickness * porosity / 5.614583;
  const double u = Rounded(poreVolume * (cw + cfAquifer) / 1e6, 6);
  aquifer.SetU(u);
  aquifer.SetRD(rOuter / rInner);

  const double bgi = pvt.GetBg(pi);
  for (int half = 0; half <= 20; ++half) {
    const int month = 6 + 6 * half;
    const double days = DaysSince(start, 2012 + month / 12, 1 + month % 12, 1);
    const double years = days / 365.25;
    // 40 MMscf/d declining at 8 percent a year; water from the fourth year on.
    const double gp = Rounded(0.040 * 365.25 / 0.08 * (1.0 - std::exp(-0.08 * years)), 3);
    const double wp = years > 4.0 ? Rounded(0.018 * std::pow(years - 4.0, 1.6), 4) : 0.0;
    auto balance = [&](double p) {
      const double bg = pvt.GetBg(p);
      const double efwg = (pi - p) * (swg * cw + cf) / (1.0 - swg) * bgi;
      return kAquiferGasOGIP * (bg - bgi + efwg) + u * (pi - p) - (gp * bg + wp * pvt.GetBw(p));
    };
    const double p = half == 0 ? pi : Root(balance, 500.0, pi);
    AddEntry(c, days, p, 0.0, gp, wp);
  }
  c.SetInitialOGIP(kAquiferGasOGIP);
  // Four wells, 5 MMscf/d each at 3600 psia in the test.
  SetWells(c, 0.005, 3600.0, 1500.0, 4);
  PredictFromLastRecord(c, 10.0);
  return doc;
}

std::unique_ptr<CVornDoc> BuildGasCapOilExample() {
  auto doc = NewProject("Saddle Creek", "T. Nakamura", CDate(2008, 10, 1), CVornDoc::kElapsedDays, 1,
                        CVornDoc::kBlackOil, 1,
                        "Saturated oil under a primary gas cap, m = 0.4 from the log picks.\r\n"
                        "Bo and Rs from the differential-liberation table of the bottom-hole sample.");
  CVornCase& c = *AddCase(*doc, "Base Case",
                          "Black oil with a primary gas cap, no aquifer.\r\n"
                          "PVT: Bo and Rs tables, Bg by the Z-factor correlation.");
  const double pi = 3200.0;
  const double swo = 0.22;
  const double sog = 0.05;
  const double swg = 0.22;
  const double cw = 3.0e-6;
  const double cf = 5.0e-6;
  SetRock(c, pi, swo, sog, swg, cw, cf);
  c.SetMRatio(kGasCapOilMRatio);
  CPVTData& pvt = c.GetPVTData();
  SetGas(pvt, 180.0, 0.75, pi);
  pvt.SetAPI(35.0);
  pvt.SetNaCl(2.0);

  // The laboratory table: the correlations' values at the sample pressures, to four decimals.
  CPVTData lab(pvt);
  const double rsb = lab.GetRs(pi);
  lab.SetPb(pi);
  lab.SetGOR(rsb);
  std::vector<double> pressures;
  std::vector<double> bo;
  std::vector<double> rs;
  for (double p = 400.0; p <= pi; p += 400.0) {
    pressures.push_back(p);
    bo.push_back(Rounded(lab.GetBo(p), 4));
    rs.push_back(Rounded(lab.GetRs(p), 4));
  }
  pressures.push_back(3600.0);
  bo.push_back(Rounded(bo.back() * std::exp(-1.2e-5 * 400.0), 4));
  rs.push_back(rs.back());
  pvt.SetPb(pi);
  pvt.SetGOR(rs[pressures.size() - 2]);
  pvt.SetOilFVFCor(OILFVF_TABLE);
  pvt.SetRsPbCor(RSPB_TABLE);
  PutTable(pvt, CALC_OIL_FORM_VOL, pressures, bo);
  PutTable(pvt, CALC_GOR, pressures, rs);

  const double boi = pvt.GetBo(pi);
  const double rsi = pvt.GetRs(pi);
  const double bgi = pvt.GetBg(pi);
  double np = 0.0;
  double gp = 0.0;
  double previousGOR = rsi;
  for (int step = 0; step <= 15; ++step) {
    const double days = 120.0 * step;
    const double years = days / 365.25;
    // 6 MSTB/d declining at 15 percent a year; the producing GOR rises as the cap expands.
    const double newNp = Rounded(6.0 * 365.25 / 0.15 * (1.0 - std::exp(-0.15 * years)), 2);
    const double gor = rsi * (1.0 + 0.6 * years);
    gp = Rounded(gp + 0.5 * (previousGOR + gor) * (newNp - np), 2);
    np = newNp;
    previousGOR = gor;
    const double wp = years > 2.0 ? Rounded(0.02 * np * (years - 2.0) / 3.0, 2) : 0.0;
    auto balance = [&](double p) {
      const double bgp = pvt.GetBg(p);
      const double bop = pvt.GetBo(p);
      const double rsp = pvt.GetRs(p);
      const double dp = pi - p;
      const double eo = (bop - boi) + (rsi - rsp) * bgp;
      const double eg = (bgp - bgi) + bgi * sog * eo / ((1.0 - swg - sog) * boi);
      const double efwg = dp * (swg * cw + cf) / (1.0 - swg - sog) * bgi;
      const double efwo = dp * (swo * cw + cf) / (1.0 - swo) * boi;
      const double expansion = kGasCapOilMRatio * boi * (eg + efwg) / bgi + eo + efwo;
      const double f = np * (bop - rsp * bgp) + bgp * gp + wp * pvt.GetBw(p);
      return f - kGasCapOilOOIP * expansion;
    };
    const double p = step == 0 ? pi : Root(balance, 500.0, pi);
    AddEntry(c, days, p, np, gp, wp);
  }
  c.SetInitialOOIP(kGasCapOilOOIP);
  // Six wells, 500 STB/d each at 2500 psia in the test.
  SetWells(c, 0.5, 2500.0, 1000.0, 6);
  SetRelativePermeabilities(c, {0.22, 0.35, 0.45, 0.55, 0.65, 0.75, 0.85, 0.95, 1.0});
  SetViscosities(c, 3600.0);
  PredictFromLastRecord(c, 5.0);
  return doc;
}

std::unique_ptr<CVornDoc> BuildWetGasExample() {
  const CDate start(2016, 4, 1);
  auto doc = NewProject("Brack Fell", "S. Lindqvist", start, CVornDoc::kDates, 0, CVornDoc::kWetGas, 0,
                        "04/01/2016 First gas through the new plant.\r\n"
                        "Condensate of 52 API separated at the platform, about 40 STB/MMscf.\r\n"
                        "No aquifer: the flank well stayed dry.");
  CVornCase& c = *AddCase(*doc, "Base Case",
                          "Wet gas with its condensate, no aquifer.\r\n"
                          "The condensate counts by its gas equivalent; rock and water expand.");
  const vorn::model::CScopedProjectDoc open(doc.get());
  const double pi = 4600.0;
  // No oil zone: Swo and Sog 0.
  SetRock(c, pi, 0.0, 0.0, 0.25, 3.0e-6, 4.0e-6);
  c.SetInitialOGIP(kWetGasOGIP);
  CPVTData& pvt = c.GetPVTData();
  // Z by the gravity of the well stream.
  SetGas(pvt, 210.0, 0.78, pi);
  SetCondensate(pvt, 52.0, 25.0);
  pvt.SetNaCl(1.5);
  const auto balance = VolumetricGasBalance(c, kWetGasOGIP);
  for (int quarter = 0; quarter <= 20; ++quarter) {
    const int month = 3 + 3 * quarter;
    const double days = DaysSince(start, 2016 + month / 12, 1 + month % 12, 1);
    const double years = days / 365.25;
    // 35 MMscf/d declining at 10 percent a year; condensate at the well stream's ratio; no water.
    const double gp = Rounded(0.035 * 365.25 / 0.10 * (1.0 - std::exp(-0.10 * years)), 3);
    const double np = Rounded(gp / pvt.GetGOR(), 4);
    AddSolvedEntry(c, days, np, gp, 0.0, 500.0, balance);
  }
  // Four wells, 6 MMscf/d each at 3100 psia in the test.
  SetWells(c, 0.006, 3100.0, 1200.0, 4);
  PredictFromLastRecord(c, 5.0);
  return doc;
}

std::unique_ptr<CVornDoc> BuildRetrogradeGasExample() {
  auto doc = NewProject("Corrin Deep", "P. Achebe", CDate(2019, 1, 15), CVornDoc::kElapsedDays, 1,
                        CVornDoc::kRetrogradeGas, 0,
                        "Gas condensate, dew point 5100 psia from the constant-volume depletion.\r\n"
                        "Two-phase Z from the same study; the yield falls once the dew point is passed.");
  CVornCase& c = *AddCase(*doc, "Two-Phase Z",
                          "Retrograde gas, volumetric, rock and water expansion neglected.\r\n"
                          "p/Z on the two-phase Z against the total gas is a straight line.");
  const vorn::model::CScopedProjectDoc open(doc.get());
  const double pi = 5800.0;
  const double dewPoint = 5100.0;
  const double tempF = 250.0;
  SetRock(c, pi, 0.0, 0.0, 0.2, 0.0, 0.0);
  c.SetInitialOGIP(kRetrogradeGasOGIP);
  CPVTData& pvt = c.GetPVTData();
  SetGas(pvt, tempF, 0.85, pi);
  SetCondensate(pvt, 48.0, 8.0);

  // The study's two-phase Z, to four decimals: the one-phase Z of the well stream down to the
  // dew point, below it smaller as the liquid drops out.
  std::vector<double> pressures;
  std::vector<double> z;
  for (double p = 500.0; p <= 6000.0; p += 500.0) {
    pressures.push_back(p);
    // The study's initial state is a row of its own.
    if (p == 5500.0) pressures.push_back(pi);
  }
  for (double p : pressures) {
    const double dropOut = p < dewPoint ? 0.08 * (dewPoint - p) / dewPoint : 0.0;
    z.push_back(Rounded(pvt.GetZ(p) * (1.0 - dropOut), 4));
  }
  pvt.SetZFacCor(ZFAC_TABLE);
  pvt.SetCalculateZ(0);
  PutTable(pvt, CALC_ZFACTOR, pressures, z, tempF);

  const auto balance = VolumetricGasBalance(c, kRetrogradeGasOGIP);
  double np = 0.0;
  double gp = 0.0;
  double previousYield = 125.0;
  for (int step = 0; step <= 20; ++step) {
    const double days = 90.0 * step;
    const double years = days / 365.25;
    // 60 MMscf/d declining at 15 percent a year; the yield (STB/MMscf) 125 for a year, then
    // falling at 30 percent a year.
    const double newGp = Rounded(60.0 * 365.25 / 0.15 * (1.0 - std::exp(-0.15 * years)), 2);
    const double yield = years <= 1.0 ? 125.0 : 125.0 * std::exp(-0.3 * (years - 1.0));
    np = Rounded(np + 0.5 * (previousYield + yield) * (newGp - gp) / 1000.0, 3);
    gp = newGp;
    previousYield = yield;
    AddSolvedEntry(c, days, np, gp, 0.0, 1000.0, balance);
  }
  // Four wells, 7.5 MMscf/d each at 2500 psia in the test.
  SetWells(c, 7.5, 2500.0, 1000.0, 4);
  PredictFromLastRecord(c, 5.0);
  return doc;
}

std::unique_ptr<CVornDoc> BuildAquiferOilExample() {
  const CDate start(2005, 1, 1);
  auto doc = NewProject("Lindow", "K. Brennan", start, CVornDoc::kDates, 1, CVornDoc::kBlackOil, 0,
                        "01/03/2005 First oil.\r\n"
                        "Undersaturated oil, bubble point 2000 psia; no gas cap on the logs.\r\n"
                        "2009: water at the down-dip wells; the aquifer is the regional sand.");
  CVornCase& c = *AddCase(*doc, "Radial Aquifer",
                          "Black oil without a gas cap, radial unsteady-state aquifer.\r\n"
                          "PVT by correlation; the aquifer constants from its data.");
  const vorn::model::CScopedProjectDoc open(doc.get());
  const double pi = 4200.0;
  const double pb = 2000.0;
  // No gas cap: Swg and Sog 0.
  SetRock(c, pi, 0.25, 0.0, 0.0, 3.0e-6, 4.0e-6);
  c.GetReservoirData().SetCfAquifer(4.0e-6);
  c.SetInitialOOIP(kAquiferOilOOIP);
  CPVTData& pvt = c.GetPVTData();
  SetGas(pvt, 200.0, 0.8, pi);
  pvt.SetAPI(32.0);
  pvt.SetNaCl(4.0);
  pvt.SetPb(pb);
  pvt.SetGOR(pvt.GetRs(pb));

  CAquiferData& aquifer = c.GetAquiferData();
  aquifer.SetActive(1);
  aquifer.SetGeometry(CAquiferData::kRadial);
  aquifer.SetFlowModel(CAquiferData::kUnsteadyState);
  aquifer.SetBoundaryCondition(CAquiferData::kNoFlow);
  aquifer.SetPorosity(0.2);
  aquifer.SetReservoirThickness(50.0);
  aquifer.SetAquiferThickness(50.0);
  aquifer.SetInnerRadius(3000.0);
  aquifer.SetOuterRadius(60000.0);
  aquifer.SetFlowAngle(360.0);
  aquifer.SetBrinePermeability(5.0);
  aquifer.SetBrineViscosity(0.45);
  // The constants as the case computes them from the data.
  const double u = vorn::model::GetAquiferU(c, 0);
  aquifer.SetU(u);
  aquifer.SetRD(vorn::model::GetAquiferRD(c));
  aquifer.SetA(vorn::model::GetAquiferA(c));

  SetRelativePermeabilities(c, {0.25, 0.35, 0.45, 0.55, 0.65, 0.75, 0.85, 0.95, 1.0});
  SetViscosities(c, 4200.0);

  // The influx sum over the entries as the analysis of an unknown U takes them.
  const int kind = vorn::model::KindId(vorn::model::EAnalysisKind::kOOIPUHO);
  const double rsi = pvt.GetRs(pi);
  for (int half = 0; half <= 24; ++half) {
    const int month = 6 * half;
    const double days = DaysSince(start, 2005 + month / 12, 1 + month % 12, 1);
    const double years = days / 365.25;
    // 5 MSTB/d declining at 10 percent a year, all of it above the bubble point, so the gas is
    // the solution gas; water from the fourth year.
    const double np = Rounded(5.0 * 365.25 / 0.10 * (1.0 - std::exp(-0.10 * years)), 2);
    const double gp = Rounded(np * rsi, 2);
    const double wp = years > 4.0 ? Rounded(0.10 * np * (years - 4.0) / 4.0, 2) : 0.0;
    const int n = half;
    AddSolvedEntry(c, days, np, gp, wp, pb, [&](CPressure& e) {
      return e.GetF(c) - kAquiferOilOOIP * (e.GetEo(c) + e.GetEfwo(c)) - u * vorn::model::CalcWaterInflux(c, kind, n);
    });
  }
  // Four wells, 400 STB/d each at 2500 psia in the test.
  SetWells(c, 0.4, 2500.0, 1200.0, 4);
  PredictFromLastRecord(c, 5.0);
  return doc;
}

std::unique_ptr<CVornDoc> BuildTwoCaseFixture() {
  const CDate start(2010, 3, 15);
  auto doc = NewProject("Eastern Ridge", "M. Okafor", start, CVornDoc::kDates, 1, CVornDoc::kWetGas, 0,
                        "Project created.\r\n\r\nZ table from the 2009 PVT report.\r\nMarch 2011 survey deselected.\r\n");
  doc->GetBranchArray().GetAt(2)->SetState(kOutlineExpanded);

  CVornCase& upper = *AddCase(*doc, "Upper Sand", "Upper sand lobe.\r\nWet gas, condensate of 52 API.\r\n");
  upper.GetBranchArray().GetAt(10)->SetState(kOutlineExpanded);
  upper.SetInitialOGIP(95500.0);
  upper.SetAbandonmentPressure(650.0);
  upper.SetShowAbandonmentLine(0);
  upper.SetEv(0.75);
  upper.SetSgt(0.3);
  upper.SetUseOGIPEstimate(0);
  upper.SetStoredOGIPEstimate(88000.0);
  upper.SetShowUncorrectedPZ(0);
  upper.SetPiOption(CVornCase::kPiThroughInitial);
  upper.SetHistorySource(1);
  upper.SetSelectionMethod(1);
  SetRock(upper, 4800.0, -1.0, -1.0, 0.3, 3.0e-6, 4.0e-6);
  CAquiferData& aquifer = upper.GetAquiferData();
  aquifer.SetActive(1);
  aquifer.SetFlowModel(CAquiferData::kFetkovichPseudoSteadyState);
  aquifer.SetU(0.0125);
  aquifer.SetJ(0.4);

  CPVTData& pvt = upper.GetPVTData();
  SetGas(pvt, 190.0, 0.72, 4800.0);
  pvt.SetCondensateGravity(52.0);
  pvt.SetZFacCor(ZFAC_TABLE);
  pvt.SetCalculateZ(0);
  pvt.DeleteCalcData(CALC_ZFACTOR);
  CTwoDimArray* z = pvt.CreateCalcData(CALC_ZFACTOR);
  const CString name = z->GetArrayName();
  const double pressures[] = {1000.0, 2000.0, 3000.0, 4000.0, 5000.0};
  const double temperatures[] = {180.0, 200.0};
  const double zValues[] = {0.921, 0.928, 0.861, 0.873, 0.842, 0.857, 0.866, 0.877, 0.921, 0.928};
  z->Init(5, pressures, 2, temperatures, zValues);
  z->SetArrayName(name);
  z->SetRowHdrAscending(true);

  CWellData& wells = upper.GetWellData();
  wells.SetFBHP(1500.0);
  wells.SetRESP(2000.0);
  wells.SetQf(0.1);
  wells.SetInitialWellCount(2);
  wells.InsertWellCountRows(0, 1);
  wells.SetWellCountDays(0, 200.0);
  wells.SetWellCount(0, 3);
  wells.InsertFBHPRows(0, 1);
  wells.SetFBHPDays(0, 180.0);
  wells.SetFBHPValue(0, 1400.0);
  wells.SetInitialFBHP(1450.0);
  CMaximumRates& rates = upper.GetMaximumRates();
  rates.InsertPoints(0, 2);
  rates.SetDays(0, 0.0);
  rates.SetQMax(0, 60.0);
  rates.SetDays(1, 730.0);
  rates.SetQMax(1, 45.0);
  rates.SetInitialRate(60.0);

  const double days[] = {0.0, 182.0, 365.0, 547.0, 730.0, 912.0};
  const double p[] = {4800.0, 4655.5, 4498.25, 4371.0, 4240.75, 4102.0};
  const double gp[] = {0.0, 3120.5, 6410.0, 9280.25, 12220.0, 15015.5};
  for (int i = 0; i < 6; ++i) AddEntry(upper, days[i], p[i], gp[i] * 0.021, gp[i], i * 1.25);
  upper.GetProductionArray().GetAt(4)->SetGi(500.0);
  upper.GetProductionArray().GetAt(5)->SetGi(1200.0);
  CPressureArray& history = upper.GetPressureArray();
  // The p/z line through the first point is not chosen for the first entry, so an old file
  // derives "Pi Option" 2 where this one says 1.
  history.GetAt(0)->SetSelected(3, 0);
  history.GetAt(2)->SetEligible(1, 0);
  history.GetAt(3)->SetSelected(2, 0);
  history.GetAt(3)->SetSelected(30, 0);

  auto gasSensitivity = std::make_unique<CStoredSensitivity>();
  CSensitivityData& s = gasSensitivity->GetSensitivityData();
  s.SetActive(1);
  s.GetParameterNames().Add("a");
  s.GetParameterNames().Add("rD");
  s.SetParameter1("rD");
  s.SetParameter2("a");
  s.SetCurves(3);
  s.SetMin(0.001);
  s.SetMax(0.1);
  s.SetCurveValue(1, 0.001);
  s.SetCurveValue(2, 0.01);
  s.SetActiveCurve(2);
  s.SetParameter1Value(4.0);
  upper.SetAnalysis(7, std::move(gasSensitivity));
  upper.SetAnalysis(9, std::make_unique<CStoredSensitivity>());

  CPredictionData& prediction = upper.GetPredictionData();
  prediction.SetHistory(1);
  prediction.SetPredictions(1);
  prediction.SetEndDate(3650.0);
  prediction.SetSorg(0.18);
  CGCPSeries schedule;
  schedule.InsertPoints(0, 2);
  schedule.SetTime(0, 365.0);
  schedule.SetGpg(0, 10.0);
  schedule.SetTime(1, 730.0);
  schedule.SetGpg(1, 25.0);
  prediction.SetGasCapProduction(schedule);

  AddCase(*doc, "Lower Sand", "");
  return doc;
}

std::string AsOlderVersion(const std::string& current, const char* version) {
  std::string text = current;
  const std::string header = "Application Version Number=";
  const std::size_t at = text.find(header) + header.size();
  text.replace(at, text.find("\r\n", at) - at, version);
  const double v = std::atof(version);
  if (v < 2.14) {
    EraseBlocks(text, "Field Data");
    EraseSubSections(text, "FBHP History", "FBHPInit=");
  }
  if (v < 2.13) EraseLines(text, "Pi Option=");
  if (v < 2.12) EraseBlocks(text, "Well Data");
  if (v < 2.11) EraseBlocks(text, "Gas Cap Production");
  if (v < 2.1) EraseLastFlagLines(text);
  if (v <= 2.04) EraseLines(text, "Sorg=");
  if (v <= 2.01) EraseLines(text, "Active Curve=", 2);
  if (v < 2.01) EraseLines(text, "Show Uncorrected PZ Values=");
  if (v < 2.0) EraseBlocks(text, "Prediction");
  if (v <= 1.0) {
    EraseBlocks(text, "Sensitivity");
    EraseBlocks(text, "Production History Options");
    ToSingleDescriptionLines(text);
  }
  return text;
}

}  // namespace vorn::model::testing
