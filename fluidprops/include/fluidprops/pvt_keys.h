#pragma once
// The names of the fluid description's file section: the section, its keys in the order they
// are written, and the names given to the ten user tables when they are created.

// Section line of the fluid description.
inline constexpr const char* lpszSECTIONHDR = "PVT Data";

// One key per saved field, named after the field; two keys are spelled otherwise in files:
// "C10 Plus" (with a blank) and "SGWG", which holds the well-stream gravity SGWS.
inline constexpr const char* lpszAPI = "API";
inline constexpr const char* lpszTempF = "TempF";
inline constexpr const char* lpszGOR = "GOR";
inline constexpr const char* lpszSGg = "SGg";
inline constexpr const char* lpszSGw = "SGw";
inline constexpr const char* lpszYield = "Yield";
inline constexpr const char* lpszSepTemp = "SepTemp";
inline constexpr const char* lpszSepPres = "SepPres";
inline constexpr const char* lpszRSWCalc = "RSWCalc";
inline constexpr const char* lpszPVTOption = "PVTOption";
inline constexpr const char* lpszKRU_Depth = "KRU_Depth";
inline constexpr const char* lpszKRU_NZone = "KRU_NZone";
inline constexpr const char* lpszPBU_Pb = "PBU_Pb";
inline constexpr const char* lpszOilVisCor = "OilVisCor";
inline constexpr const char* lpszWtrVisCor = "WtrVisCor";
inline constexpr const char* lpszGasVisCor = "GasVisCor";
inline constexpr const char* lpszZFacCor = "ZFacCor";
inline constexpr const char* lpszRsPbCor = "RsPbCor";
inline constexpr const char* lpszRswCor = "RswCor";
inline constexpr const char* lpszOilFVFCor = "OilFVFCor";
inline constexpr const char* lpszWtrFVFCor = "WtrFVFCor";
inline constexpr const char* lpszRockCFCor = "RockCFCor";
inline constexpr const char* lpszResTemp = "ResTemp";
inline constexpr const char* lpszH2S = "H2S";
inline constexpr const char* lpszN2 = "N2";
inline constexpr const char* lpszCO2 = "CO2";
inline constexpr const char* lpszInitPsi = "InitPsi";
inline constexpr const char* lpszGasType = "GasType";
inline constexpr const char* lpszC1 = "C1";
inline constexpr const char* lpszC2 = "C2";
inline constexpr const char* lpszC3 = "C3";
inline constexpr const char* lpszC6 = "C6";
inline constexpr const char* lpszC7 = "C7";
inline constexpr const char* lpszCi4 = "Ci4";
inline constexpr const char* lpszCi5 = "Ci5";
inline constexpr const char* lpszCn4 = "Cn4";
inline constexpr const char* lpszCn5 = "Cn5";
inline constexpr const char* lpszC8 = "C8";
inline constexpr const char* lpszC9 = "C9";
inline constexpr const char* lpszC10Plus = "C10 Plus";
inline constexpr const char* lpszNaCl = "NaCl";
inline constexpr const char* lpszStdPressure = "StdPressure";
inline constexpr const char* lpszRockType = "RockType";
inline constexpr const char* lpszRockPorosity = "RockPorosity";
inline constexpr const char* lpszVisd = "Visd";
inline constexpr const char* lpszViso = "Viso";
inline constexpr const char* lpszVisw = "Visw";
inline constexpr const char* lpszVisg = "Visg";
inline constexpr const char* lpszSurl = "Surl";
inline constexpr const char* lpszSuro = "Suro";
inline constexpr const char* lpszSurw = "Surw";
inline constexpr const char* lpszTc = "Tc";
inline constexpr const char* lpszPc = "Pc";
inline constexpr const char* lpszzfactor = "zfactor";
inline constexpr const char* lpszBg = "Bg";
inline constexpr const char* lpszRs = "Rs";
inline constexpr const char* lpszRsw = "Rsw";
inline constexpr const char* lpszSgdg = "Sgdg";
inline constexpr const char* lpszSgfg = "Sgfg";
inline constexpr const char* lpszsg100 = "sg100";
inline constexpr const char* lpszPb = "Pb";
inline constexpr const char* lpszPd = "Pd";
inline constexpr const char* lpszFlashBob = "Flash Bob";
inline constexpr const char* lpszFlashRsb = "Flash Rsb";
inline constexpr const char* lpszDiffBob = "Diff Bob";
inline constexpr const char* lpszDiffRsb = "Diff Rsb";
inline constexpr const char* lpszCo = "Co";
inline constexpr const char* lpszBo = "Bo";
inline constexpr const char* lpszBw = "Bw";
inline constexpr const char* lpszCg = "Cg";
inline constexpr const char* lpszCf = "Cf";
inline constexpr const char* lpszCw = "Cw";
inline constexpr const char* lpszCt = "Ct";
inline constexpr const char* lpszGasFactor = "GasFactor";
inline constexpr const char* lpszSGWS = "SGWG";

// Slot i of a new fluid description is named entry i of this list. The list runs in another
// order than the slots from entry 4 on (slot 4, the water FVF table, is named "Oil Flash &
// Differential Data", and so on): stored files carry these names and comparisons of read
// objects rely on them, so the list stays as it is.
inline constexpr const char* lpszCALCDATANAMES[10] = {
    "Oil Viscosity Data", "Gas Viscosity Data", "Water Viscosity Data", "Oil FVF Data",
    "Oil Flash & Differential Data", "Water FVF Data", "GOR Data", "GOR Flash & Differential Data",
    "GWR Data", "Z Factor Data"};
