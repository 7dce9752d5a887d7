"""The dry gas the user walk types, and the G its analyses must give back, worked out here on
our own from the typed numbers: the program's results are compared with these.

The production history was built from G = 25 Bscf: for a volumetric dry gas with rock and water
expansion, (1 - A) p/z = pi/zi (1 - Gp/G) with A = (Pi - p)(Swg Cw + Cf)/(1 - Swg), so
Gp = G (1 - (p/z)(1 - A)/(pi/zi)), with z by Dranchuk-Abou-Kassem below, written to six decimals.
The same line is Havlena & Odeh's F = G (Eg + Efwg) (F = Gp Bg, Bg proportional to z/p at the
reservoir temperature), and every point's apparent OGIP F/(Eg + Efwg) is G. Each expected G is
then fitted from the typed numbers the way its analysis fits them, so the rounding of what was
typed is in the expectation too.
"""
import math

# What the walk types in the Reservoir, PVT, Pressure History and Production History sheets.
RESERVOIR = {"Pi": "3000.5", "Swg": "0.25", "Cf": "3.5", "Cw": "3.1"}  # psia; Cf and Cw in 1/MMpsi
PVT = {"temperature": "200.5", "gas gravity": "0.65"}  # deg F; air = 1
START_DATE = "01/01/2000"
PRESSURES = [("01/01/2001", "2700.5"), ("01/01/2002", "2400.25"), ("01/01/2003", "2100.75")]  # psia
GP = ["2.374748", "4.861700", "7.429658"]  # Bscf, at the pressures' dates
DAYS = [366, 731, 1096]  # the dates' days since the start date

PI = float(RESERVOIR["Pi"])
SWG = float(RESERVOIR["Swg"])
CF = float(RESERVOIR["Cf"]) * 1e-6
CW = float(RESERVOIR["Cw"]) * 1e-6
TEMPERATURE = float(PVT["temperature"])
GAS_GRAVITY = float(PVT["gas gravity"])
G_BUILT = 25.0  # Bscf


def pseudo_criticals(gravity: float):
    """Standing's pseudo-critical temperature (deg R) and pressure (psia) of miscellaneous
    gases from the gas gravity: the PVT sheet's gas type of a new case."""
    return 168.0 + 325.0 * gravity - 12.5 * gravity ** 2, 677.0 + 15.0 * gravity - 37.5 * gravity ** 2


def z_factor(temperature_f: float, pressure: float) -> float:
    """Dranchuk and Abou-Kassem (1975), the new case's Z method, by Newton's method from z = 1
    until a step is at most 1e-4 (the step is then taken)."""
    tpc, ppc = pseudo_criticals(GAS_GRAVITY)
    tpr, ppr = (temperature_f + 460.0) / tpc, pressure / ppc
    t = 1.0 / tpr
    r1 = 0.3265 - 1.07 * t - 0.5339 * t ** 3 + 0.01569 * t ** 4 - 0.05165 * t ** 5
    r2 = 0.5475 - 0.7361 * t + 0.1844 * t ** 2
    r3 = 0.1056 * (-0.7361 * t + 0.1844 * t ** 2)
    z = 1.0
    for _ in range(25):
        rho = 0.27 * ppr / (z * tpr)
        decay = math.exp(-0.721 * rho ** 2)
        f = z - (1 + r1 * rho + r2 * rho ** 2 - r3 * rho ** 5 + 0.6134 * t ** 3 * rho ** 2 * (1 + 0.721 * rho ** 2) * decay)
        df = (1 + (r1 * rho + 2 * r2 * rho ** 2 - 5 * r3 * rho ** 5) / z
              + (1.2268 * rho ** 2 / (tpr ** 3 * z)) * (1 + 0.721 * rho ** 2 - (0.721 * rho ** 2) ** 2) * decay)
        step = f / df
        z -= step
        if abs(step) <= 1e-4:
            return z
    raise ValueError(f"no Z at {pressure} psia")


def expected_g():
    """G (Bscf) of each analysis from the typed numbers."""
    pressures = [float(p) for _, p in PRESSURES]
    gp = [float(g) for g in GP]
    ce = (SWG * CW + CF) / (1.0 - SWG)
    pz_i = PI / z_factor(TEMPERATURE, PI)
    bg_i = z_factor(TEMPERATURE, PI) / PI  # Bg up to a constant, which cancels
    # p/z: (1 - A) p/z against Gp, the line held at pi/zi at Gp = 0 (a new case's "Pi Option",
    # the user-specified Pi); G where it reaches p/z = 0.
    corrected = [(1.0 - ce * (PI - p)) * p / z_factor(TEMPERATURE, p) for p in pressures]
    slope = sum(x * (y - pz_i) for x, y in zip(gp, corrected)) / sum(x * x for x in gp)
    pz = -pz_i / slope
    # Havlena & Odeh: F against Eg + Efwg, a line through the origin whose slope is G.
    bg = [z_factor(TEMPERATURE, p) / p for p in pressures]
    f = [g * b for g, b in zip(gp, bg)]
    e = [(b - bg_i) + bg_i * ce * (PI - p) for b, p in zip(bg, pressures)]
    havlena_odeh = sum(x * y for x, y in zip(e, f)) / sum(x * x for x in e)
    # Apparent OGIP: F / (Eg + Efwg) at each point against days since the start, a straight line
    # with an intercept; G is the intercept (the value at the start date).
    apparent = [y / x for x, y in zip(e, f)]
    mean_t, mean_g = sum(DAYS) / len(DAYS), sum(apparent) / len(apparent)
    trend = sum((t - mean_t) * (g - mean_g) for t, g in zip(DAYS, apparent)) / sum((t - mean_t) ** 2 for t in DAYS)
    return {"p/z": pz, "Havlena & Odeh": havlena_odeh, "Apparent OGIP": mean_g - trend * mean_t,
            "points": apparent}


if __name__ == "__main__":
    for name, value in expected_g().items():
        print(name, value)
