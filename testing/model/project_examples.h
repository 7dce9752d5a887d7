#pragma once
// The sample projects of examples/ and the project fixtures of tests/data, built from their
// constructed numbers. DISABLED_RegenerateProjectFiles (project_file_test.cpp) writes them;
// the tests read the committed files.
//
// Each history is made to satisfy its material balance exactly at the program's own fluid
// properties: a chosen in-place volume, a production history, and every pressure solved so
// that the balance holds at it.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "model/case/vorn_doc.h"
#include "test_data.h"

namespace vorn::model::testing {

// Dry gas, volumetric, no rock or water expansion: p/Z = (Pi/Zi)(1 - Gp/G). Bscf.
inline constexpr double kDryGasOGIP = 250.0;
// Dry gas with a pot aquifer: F = G (Eg + Efwg) + U (Pi - p). Bscf.
inline constexpr double kAquiferGasOGIP = 180.0;
// Black oil with a gas cap: F = N (m Boi (Eg + Efwg) / Bgi + Eo + Efwo). MSTB.
inline constexpr double kGasCapOilOOIP = 45000.0;
inline constexpr double kGasCapOilMRatio = 0.4;
// Wet gas, no aquifer: (Gp + GE Np) Bg + Wp Bw = G (Eg + Efwg), G the total gas. Bscf.
inline constexpr double kWetGasOGIP = 200.0;
// Retrograde gas on its two-phase Z table, no rock or water expansion: p/Z = (Pi/Zi)(1 - Gt/G),
// Gt = Gp + GE Np. MMscf.
inline constexpr double kRetrogradeGasOGIP = 120000.0;
// Undersaturated black oil, no gas cap, with a radial unsteady-state aquifer:
// F = N (Eo + Efwo) + U S, S the influx sum of the aquifer data. MSTB.
inline constexpr double kAquiferOilOOIP = 100000.0;

std::unique_ptr<CVornDoc> BuildDryGasExample();
std::unique_ptr<CVornDoc> BuildAquiferGasExample();
std::unique_ptr<CVornDoc> BuildGasCapOilExample();
std::unique_ptr<CVornDoc> BuildWetGasExample();
std::unique_ptr<CVornDoc> BuildRetrogradeGasExample();
std::unique_ptr<CVornDoc> BuildAquiferOilExample();
// Two cases: a Z-factor table, flags, a multi-line description, a log, sensitivity settings,
// well data, maximum rates and a gas-cap schedule; the second case with defaults.
std::unique_ptr<CVornDoc> BuildTwoCaseFixture();

// The file names of the examples and of the fixture.
inline constexpr const char* kDryGasExampleFile = "dry_gas_volumetric.vrn";
inline constexpr const char* kAquiferGasExampleFile = "gas_with_aquifer.vrn";
inline constexpr const char* kGasCapOilExampleFile = "black_oil_gas_cap.vrn";
inline constexpr const char* kWetGasExampleFile = "wet_gas.vrn";
inline constexpr const char* kRetrogradeGasExampleFile = "retrograde_gas.vrn";
inline constexpr const char* kAquiferOilExampleFile = "black_oil_aquifer.vrn";
inline constexpr const char* kTwoCaseFixtureFile = "two_cases.vrn";

// The folder examples/ of the source tree: four folders above a module's tests/data.
inline std::string ExamplesFolder() {
  const std::filesystem::path data(TestDataFolder());
  return (std::filesystem::absolute(data) / ".." / ".." / ".." / ".." / "examples").lexically_normal().string();
}
// One sample project of examples/.
inline std::string ExamplePath(const char* file) { return ExamplesFolder() + "/" + file; }
// The text a program of an older version would have written for the same project: the parts
// that version did not know are left out and its version stands in the header.
std::string AsOlderVersion(const std::string& current, const char* version);

}  // namespace vorn::model::testing
