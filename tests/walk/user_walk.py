#!/usr/bin/env python3
"""A new user's walk through the program users run, with real X key and mouse events (xdotool):
File > New through the wizard, a dry-gas case typed with the main keyboard's "." in every
number field (Pi, Swg, Cf, Cw, temperature, gas gravity), the pressure history and the production
history's Gp typed in their grids (Enter moves to the next row); Analysis > Calculate OGIP from
History's apparent OGIP, p/z and Havlena & Odeh run, each report saved as text with its File >
Save As and its G read back and compared with the one dry_gas.py works out from the typed
numbers; saved, the typed values read back from the saved file, then reopened by the program and
the three analyses run and compared again; the README's import of the example database's wells by name into a
new case of a sample, saved; the same wells picked on the map and imported with the Map tool
bar's Notify Application, saved; and the data-control program beside it on the example database: its
message box shown, a curve added and deleted with its question shown and answered (No keeps it,
Yes deletes it), read back from the Data Pool.

    user_walk.py PROGRAM ARTIFACTS_FOLDER

Run it on a display of its own (xvfb-run -s "-screen 0 1280x1024x24"). The windows are found by
their whole titles (the main window's carries the version) and raised as a window manager
would. Buttons are pressed by keyboard where the program offers it (Enter for a dialog's default
button, Alt+F for the wizard's Finish, the Data menu's underlined keys); other places clicked are
measured from a window's top-left corner (fields, tabs, menus) or, for the buttons under a
sheet's pages, from its bottom-right corner, so a button added to that row moves nothing else. Each step leaves a picture in the artifacts
folder (when ImageMagick's import is there), so a failed walk shows where it stopped, and the
saved report texts are copied there; a message box the walk did not ask for fails it.
"""
import os
import re
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import time
from pathlib import Path

import dry_gas

PROGRAM_TITLE = "Vorn 2.16"
EXAMPLES = Path(__file__).resolve().parents[2] / "examples"


class WalkFailed(Exception):
    pass


class Place:
    """A window's place on the screen."""

    def __init__(self, x: int, y: int, width: int, height: int):
        self.x, self.y, self.width, self.height = x, y, width, height


class Walk:
    def __init__(self, program: str, artifacts: Path):
        self.program = program
        self.artifacts = artifacts
        self.artifacts.mkdir(parents=True, exist_ok=True)
        self.home = Path(tempfile.mkdtemp(prefix="vorn-walk-"))
        self.process = None
        self.step = 0
        self.settings = self.home / "settings"  # ZEB_HOME: the family's settings and databases

    # ---- the program
    def start(self, *arguments):
        self.start_program(self.program, *arguments)

    def start_program(self, program, *arguments):
        env = dict(os.environ, ZEB_HOME=str(self.settings), HOME=str(self.home))
        self.settings.mkdir(exist_ok=True)
        self.process = subprocess.Popen([program, *arguments], env=env, cwd=self.home, stdout=subprocess.DEVNULL,
                                        stderr=open(self.artifacts / "program.log", "a"))

    def stop(self):
        if self.process and self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        self.process = None

    # ---- windows
    @staticmethod
    def xdotool(*arguments) -> str:
        return subprocess.run(["xdotool", *map(str, arguments)], capture_output=True, text=True).stdout

    def windows(self, title: str):
        """The windows whose whole title is `title`, with their geometry, smallest first."""
        found = []
        for wid in self.xdotool("search", "--name", "^" + re.escape(title) + "$").split():
            if self.xdotool("getwindowname", wid).rstrip("\n") != title:
                continue  # xdotool matches without case: GTK's own "vorn" windows
            shell = self.xdotool("getwindowgeometry", "--shell", wid)
            values = dict(line.split("=", 1) for line in shell.split() if "=" in line)
            if values and int(values.get("WIDTH", 0)) > 20:
                width, height = int(values["WIDTH"]), int(values["HEIGHT"])
                found.append((width * height, wid, int(values["X"]), int(values["Y"]), width, height))
        return sorted(found)

    def await_window(self, title: str, seconds: float = 30.0, smallest: bool = False) -> "Place":
        """The window, raised as a window manager raises a new window (xvfb-run has none, so a
        dialog shown before its owner would stay hidden behind it)."""
        end = time.time() + seconds
        while time.time() < end:
            if self.process and self.process.poll() is not None:
                raise WalkFailed(f"the program ended while waiting for \"{title}\"")
            found = self.windows(title)
            if found:
                time.sleep(0.8)  # laid out and painted
                found = self.windows(title) or found
                _, wid, x, y, width, height = found[0] if smallest else found[-1]
                self.xdotool("windowraise", wid)
                time.sleep(0.2)
                return Place(x, y, width, height)
            time.sleep(0.2)
        self.picture("timeout")
        raise WalkFailed(f"no window \"{title}\"")

    def await_gone(self, title: str, seconds: float = 15.0):
        end = time.time() + seconds
        while time.time() < end:
            if not self.windows(title):
                return
            time.sleep(0.2)
        self.refuse_boxes(f"closing \"{title}\"", expected=(title,))
        self.picture("still_open")
        raise WalkFailed(f"\"{title}\" is still open")

    def refuse_boxes(self, after: str, expected=()):
        """Fails when a window stands open beside the main window and the `expected` ones: a
        message box the walk did not ask for."""
        for wid in self.xdotool("search", "--onlyvisible", "--name", "").split():
            title = self.xdotool("getwindowname", wid).rstrip("\n")
            # "vorn": GTK's own windows of the program, a tool tip among them
            if title not in ("", "vorn") and not title.startswith(PROGRAM_TITLE + " - ") and title not in expected:
                self.picture("unexpected_box")
                raise WalkFailed(f"a message box \"{title}\" came up after {after} (picture {self.step:02d})")

    # ---- the user's hands
    def click(self, origin: "Place", dx: int, dy: int, times: int = 1):
        """A click `dx`, `dy` from the window's top-left corner; a negative `dx` or `dy` is
        measured from its right or bottom edge (the buttons under a sheet's pages)."""
        x = origin.x + (dx if dx >= 0 else origin.width + dx)
        y = origin.y + (dy if dy >= 0 else origin.height + dy)
        self.xdotool("mousemove", x, y)
        time.sleep(0.2)
        self.xdotool("click", "--repeat", times, "--delay", 80, 1)
        time.sleep(0.3)

    def type(self, text: str):
        self.xdotool("type", "--delay", 40, text)
        time.sleep(0.2)

    def key(self, *names: str):
        for name in names:
            self.xdotool("key", name)
            time.sleep(0.15)

    def picture(self, what: str):
        self.step += 1
        if shutil.which("import"):
            subprocess.run(["import", "-window", "root", str(self.artifacts / f"{self.step:02d}_{what}.png")],
                           capture_output=True)


def sheet_ok(walk: Walk, sheet):
    """A sheet's OK where Enter would not reach it: the first of its bottom row of buttons (OK,
    Cancel, Apply, Help), laid out from the sheet's bottom-right corner."""
    walk.click(sheet, -(51 + 3 * 91), -26)


def open_data_sheet(walk: Walk, mnemonic: str, title: str):
    """A sheet of the Data menu, opened by the keyboard: Alt+D, then the item's underlined key."""
    walk.key("alt+d", mnemonic)
    return walk.await_window(title)


def fill_data_sheet(walk: Walk, mnemonic: str, title: str, fields):
    """Each field is (x, y, text), measured from the sheet's top-left corner: the text typed
    over what the field shows, or a click only (a page's tab) when the text is None. Enter in
    the last field presses the sheet's default button, OK."""
    sheet = open_data_sheet(walk, mnemonic, title)
    for x, y, text in fields:
        if text is None:
            walk.click(sheet, x, y)
            continue
        walk.click(sheet, x, y, times=3)
        walk.type(text)
    walk.picture(title.split(" - ")[0].lower().replace(" ", "_"))
    walk.key("Return")
    walk.await_gone(title)


def type_rows(walk: Walk, sheet, first_cell, rows):
    """Rows of a history grid typed from its first editable row: Tab between the columns, Enter
    to the next row (and Left back to the date)."""
    walk.click(sheet, *first_cell)
    for date, value in rows:
        walk.type(date)
        walk.key("Tab")
        walk.type(value)
        walk.key("Return", "Left")


def new_study(walk: Walk, project: Path) -> dict:
    """The dry gas of dry_gas.py typed from nothing, its OGIP analyses run, saved; the G each
    analysis reported."""
    walk.start()
    picker = walk.await_window("Vorn", smallest=True)
    walk.picture("picker")
    walk.click(picker, 32, 84)  # "Create a New Vorn File"
    walk.key("Return")  # OK
    time.sleep(1.0)  # the picker gone; the wizard has its title

    wizard = walk.await_window("Vorn", smallest=True)
    walk.click(wizard, 215, 49)  # Reservoir
    walk.type("Walk Gas")
    walk.key("Tab")  # Engineer
    walk.type("Tester")
    walk.click(wizard, 190, 294)  # Start Date
    walk.type(dry_gas.START_DATE)
    walk.picture("wizard_reservoir")
    walk.key("Return")  # Next >, the default button
    time.sleep(0.8)
    walk.picture("wizard_case")
    walk.key("alt+f")  # Finish
    main = walk.await_window(f"{PROGRAM_TITLE} - NewProject")

    # The data sheets, each opened from the Data menu by its key, filled field by field with the
    # main keyboard's "." and closed with Enter (OK).
    fill_data_sheet(walk, "r", "Reservoir Properties - Base Case", [
        (234, 108, dry_gas.RESERVOIR["Pi"]),
        (230, 238, dry_gas.RESERVOIR["Swg"]),
        (227, 26, None),  # the Compressibilities page
        (194, 167, dry_gas.RESERVOIR["Cf"]),
        (194, 271, dry_gas.RESERVOIR["Cw"]),
    ])
    fill_data_sheet(walk, "p", "PVT Properties - Base Case", [
        (348, 87, dry_gas.PVT["temperature"]),  # over the "0." shown
        (128, 26, None),  # the Gas page
        (342, 140, dry_gas.PVT["gas gravity"]),  # over the "0.7" shown
    ])

    # Data > Pressure History...: the start row comes from Pi; the rows typed, Enter moving on.
    sheet = open_data_sheet(walk, "e", "Pressure History - Base Case")
    walk.picture("pressure_history_new")
    type_rows(walk, sheet, (115, 121), dry_gas.PRESSURES)
    walk.picture("pressure_history_typed")
    if not walk.windows("Pressure History - Base Case"):
        raise WalkFailed("Enter in the pressure grid closed the sheet")
    sheet_ok(walk, sheet)  # Enter is the grid's
    walk.await_gone("Pressure History - Base Case")

    # Data > Production History...: its key O is also "OOIP & OGIP..."'s, so the first O only
    # moves to that item and the second to this one; Enter opens it. Gp typed on the History
    # page at the pressures' dates; the empty Wp, Gi and Wi under the start row's 0 become 0.
    walk.key("alt+d", "o", "o", "Return")
    sheet = walk.await_window("Production History - Base Case")
    walk.click(sheet, 133, 26)  # the History page
    type_rows(walk, sheet, (86, 113), [(date, gp) for (date, _), gp in zip(dry_gas.PRESSURES, dry_gas.GP)])
    walk.picture("production_history_typed")
    sheet_ok(walk, sheet)
    walk.await_gone("Production History - Base Case")
    walk.refuse_boxes("the data sheets")

    reported = run_analyses(walk, main, "new")

    # File > Save from the outline (its tab, the first): the file dialog opens in the program's
    # folder (the walk's own); the name typed over the one it offers.
    walk.click(main, 60, 123)
    walk.key("ctrl+s")
    time.sleep(1.5)
    walk.key("ctrl+a")
    walk.type(project.name)
    walk.picture("save_dialog")
    walk.key("Return")
    walk.await_window(f"{PROGRAM_TITLE} - {project.stem}")
    walk.picture("saved")
    walk.stop()
    return reported


# Analysis > Calculate OGIP from History: each item's row in the submenu, measured from the main
# window's top-left corner; the report's title line; the name its text is saved under.
ANALYSES = [
    ("Apparent OGIP", 63, "Apparent OGIP vs. Time Report"),
    ("p/z", 114, "p/z OGIP Analysis"),
    ("Havlena & Odeh", 139, "Havlena & Odeh"),
]


def calculate(walk: Walk, main, row: int):
    """Analysis > Calculate OGIP from History > the item at `row`, by the mouse: the submenu opened
    by hovering its item, the pointer moved across into it and held on the item, then clicked."""
    walk.click(main, 215, 12)  # Analysis
    walk.xdotool("mousemove", main.x + 300, main.y + 63)  # Calculate OGIP from History
    time.sleep(0.6)
    walk.xdotool("mousemove", main.x + 573, main.y + 63)
    time.sleep(0.2)
    walk.xdotool("mousemove", main.x + 573, main.y + row)
    time.sleep(0.4)
    walk.click(main, 573, row)
    walk.xdotool("mousemove", main.x + main.width // 2, main.y + main.height - 60)  # off the tool bars' tips


def save_report_text(walk: Walk, name: str) -> str:
    """The active report window's File > Save As..., its name typed in the file dialog (which
    opens in the program's folder, the walk's own); "Report File Saved." answered with Enter;
    the text it wrote."""
    target = walk.home / name
    walk.key("alt+f", "a")
    time.sleep(1.2)
    walk.key("ctrl+a")
    walk.type(name)
    walk.key("Return")
    walk.await_window("Vorn", seconds=15, smallest=True)  # Report File Saved.
    walk.key("Return")
    walk.await_gone("Vorn")
    if not target.is_file():
        walk.picture("report_not_saved")
        raise WalkFailed(f"the report's File > Save As wrote no {name}")
    return target.read_text(encoding="latin-1")


def reported_ogip(text: str):
    found = re.search(r"^\s*OGIP\s+(-?\d+\.\d+)\s+Bscf", text, re.MULTILINE)
    return float(found.group(1)) if found else None


def run_analyses(walk: Walk, main, when: str) -> dict:
    """Each OGIP analysis run from the Analysis menu, its plot pictured, its report shown (the
    plot's Analysis > Show Report, the second item from the bottom) and saved as text; the G
    each report gives, with the apparent OGIP of each point of its table."""
    reported = {}
    for analysis, row, title in ANALYSES:
        calculate(walk, main, row)
        time.sleep(1.2)
        walk.refuse_boxes(f"Calculate OGIP from History > {analysis}")
        walk.picture(f"{when}_{analysis}_plot".replace(" ", "_").replace("/", "").replace("&", "and"))
        walk.key("alt+a", "Up", "Up", "Return")  # Show Report
        time.sleep(1.2)
        walk.refuse_boxes(f"{analysis}'s Show Report")
        walk.picture(f"{when}_{analysis}_report".replace(" ", "_").replace("/", "").replace("&", "and"))
        name = f"{when}_{analysis}.txt".replace(" ", "_").replace("/", "").replace("&", "and")
        text = save_report_text(walk, name)
        shutil.copyfile(walk.home / name, walk.artifacts / name)
        if title not in text:
            raise WalkFailed(f"the report saved for {analysis} is not its report (no \"{title}\"; {name})")
        reported[analysis] = reported_ogip(text)
        if analysis == "Apparent OGIP":
            reported["points"] = [float(value) for value in re.findall(
                r"^\s+\d+\s+-?\d+\.\d{3}\s+-?\d+\.\d{5}\s+-?\d+\.\d{5}\s+(-?\d+\.\d{3})\s*$", text, re.MULTILINE)]
    return reported


def check_ogip(reported: dict, when: str):
    """Each analysis' G against the one worked out from the typed numbers, to the report's three
    decimals (half its last digit)."""
    expected = dry_gas.expected_g()
    faults = []
    for analysis, _, _ in ANALYSES:
        value = reported.get(analysis)
        if value is None:
            faults.append(f"{when}: the {analysis} report gives no OGIP")
        elif abs(value - expected[analysis]) > 0.0005:
            faults.append(f"{when}: {analysis} gives G = {value:.3f} Bscf, not {expected[analysis]:.3f}")
    points = reported.get("points", [])
    if len(points) != len(expected["points"]):
        faults.append(f"{when}: the apparent OGIP table has {len(points)} points, not {len(expected['points'])}")
    for i, (value, wanted) in enumerate(zip(points, expected["points"]), 1):
        if abs(value - wanted) > 0.0005:
            faults.append(f"{when}: point {i}'s apparent OGIP is {value:.3f} Bscf, not {wanted:.3f}")
    return faults


def reopen(walk: Walk, project: Path) -> dict:
    """The saved project opened by the program; its analyses run again."""
    walk.start(str(project))
    main = walk.await_window(f"{PROGRAM_TITLE} - {project.stem}")
    walk.picture("reopened")
    walk.refuse_boxes("opening the saved project")
    reported = run_analyses(walk, main, "reopened")
    walk.stop()
    return reported


def use_example_database(walk: Walk, settings: Path):
    """Settings as the README gives them: ZEB32.INI names a copy of the example database."""
    walk.settings = settings
    settings.mkdir(exist_ok=True)
    example = settings / "tarn_valley.sqlite"
    shutil.copyfile(EXAMPLES / "tarn_valley.sqlite", example)
    (settings / "ZEB32.INI").write_text(
        f"[ODBC32 Info]\nNumPermanentDBs=1\nDB1Connect=DRIVER=SQLite3;Database={example};\n")


def import_by_name(walk: Walk):
    """The README's import: a sample opened, Project > New Case (an empty name refused with a
    message, then named), which is made the current case, and its production history taken
    from the example database's T-101 and T-102 chosen by name; saved."""
    use_example_database(walk, walk.home / "import")
    project = walk.home / "black_oil_aquifer.vrn"
    shutil.copyfile(EXAMPLES / project.name, project)
    walk.start(str(project))
    main = walk.await_window(f"{PROGRAM_TITLE} - {project.stem}")
    walk.click(main, 110, 12)  # Project
    walk.click(main, 148, 138)  # New Case...
    case = walk.await_window("Case Properties")
    walk.click(case, 179, 87, times=3)
    walk.key("BackSpace")
    walk.key("Return")  # OK with no name
    walk.await_window("Vorn", seconds=10, smallest=True)
    walk.picture("empty_case_name")
    walk.key("Return")
    walk.click(case, 179, 87)
    walk.type("Imported Wells")
    walk.key("Return")
    walk.await_gone("Case Properties")

    walk.click(main, 164, 12)  # Data
    walk.click(main, 210, 136)  # Production History..., of the new case
    sheet = walk.await_window("Production History - Imported Wells")
    walk.click(sheet, 27, 96)  # Extract from Database
    walk.click(sheet, 32, 182)  # By Name
    walk.click(sheet, 62, 218)  # Select
    selection = walk.await_window("Completion/Interval Identifier Selection")
    walk.click(selection, 98, 57)  # Tarn 101
    walk.xdotool("keydown", "ctrl")
    walk.click(selection, 115, 76)  # and Tarn 102
    walk.xdotool("keyup", "ctrl")
    walk.picture("wells_by_name")
    walk.click(selection, -63, -26)  # OK, at the bottom-right corner
    walk.await_gone("Completion/Interval Identifier Selection")
    time.sleep(1.0)
    walk.picture("production_history_imported")
    sheet_ok(walk, sheet)
    walk.await_gone("Production History - Imported Wells")
    walk.key("ctrl+s")
    time.sleep(1.5)
    walk.stop()
    text = project.read_text(encoding="latin-1")
    faults = []
    if "Name=Imported Wells" not in text:
        faults.append("the new case is not in the saved project")
    # T-101 and T-102's first month together.
    if "Np=25.9702" not in text:
        faults.append("the imported production history is not in the saved project")
    return faults


def import_from_map(walk: Walk):
    """The map import: a sample's Production History extracted from the database with From Map
    (the sheet's default), its question about the history it holds answered Yes; on the map of
    the example database's wells T-101 and T-102 picked (Ctrl held for the second) and the Map
    tool bar's Notify Application pressed; the sheet comes back on their history; saved."""
    use_example_database(walk, walk.home / "map")
    project = walk.home / "map_import.vrn"
    shutil.copyfile(EXAMPLES / "black_oil_aquifer.vrn", project)
    walk.start(str(project))
    main = walk.await_window(f"{PROGRAM_TITLE} - {project.stem}")
    walk.click(main, 164, 12)  # Data
    walk.click(main, 210, 136)  # Production History...
    sheet = walk.await_window("Production History - Radial Aquifer")
    walk.click(sheet, 27, 96)  # Extract from Database, From Map
    walk.click(sheet, 62, 218)  # Select
    walk.await_window("Vorn", seconds=10, smallest=True)  # Overwrite existing Production History?
    walk.key("Return")  # Yes
    time.sleep(2.0)  # the map, a tab of the main window
    walk.picture("map")
    # The wells' places on the map as it fits the 900x700 main window, the tool bar's button
    # counted from the window's left edge (the Map tool bar follows the main ones).
    walk.click(main, 31, 464)  # Tarn 101
    walk.xdotool("keydown", "ctrl")
    walk.click(main, 185, 387)  # and Tarn 102 Nord
    walk.xdotool("keyup", "ctrl")
    walk.picture("map_selected")
    walk.click(main, 649, 88)  # Notify Application
    sheet = walk.await_window("Production History - Radial Aquifer")
    walk.picture("map_imported")
    sheet_ok(walk, sheet)
    walk.await_gone("Production History - Radial Aquifer")
    walk.click(main, 60, 158)  # the Project Outline's tab: the project the active document again
    walk.key("ctrl+s")
    time.sleep(1.5)
    walk.stop()
    text = project.read_text(encoding="latin-1")
    # T-101 and T-102's first month together, as by name.
    return [] if "Np=25.9702" in text else ["the history imported from the map is not in the saved project"]


def data_pool_curves(walk: Walk, name: str) -> int:
    with sqlite3.connect(walk.settings / "datapool.sqlite") as pool:
        return pool.execute("SELECT COUNT(*) FROM completion_userdef_curves WHERE curve_name = ?", (name,)).fetchone()[0]


def data_control(walk: Walk, program: str):
    """The data-control program on the example database: its messages are message boxes, and its
    question before deleting a curve is shown and answered, No keeping the curve, Yes deleting."""
    use_example_database(walk, walk.home / "data_control")
    walk.start_program(program)
    sheet = walk.await_window("ZEB32 Datapool")
    walk.picture("data_control")
    walk.click(sheet, 271, 445)  # Create, with no well named
    walk.await_window("Error")
    walk.picture("data_control_message")
    walk.key("Return")
    walk.await_gone("Error")

    # Add: a curve for Tarn 103, its one point confirmed in the curve data dialog.
    walk.click(sheet, 108, 146)
    walk.click(sheet, 339, 136)
    walk.type("WALKC")
    walk.click(sheet, 271, 445)
    data = walk.await_window("Curve Data")
    walk.click(data, 310, 357)  # OK
    walk.await_window("Success")
    walk.key("Return")
    walk.await_gone("Success")
    if data_pool_curves(walk, "WALKC") != 1:
        raise WalkFailed("the new curve is not in the Data Pool")

    # Edit: the curve selected and deleted; the question answered No, then Yes.
    walk.click(sheet, 108, 26)
    walk.click(sheet, 108, 190)
    walk.click(sheet, 430, 114)
    for answer, left in (((-155, -28), 1), ((-64, -28), 0)):  # No, then Yes, from the bottom-right
        walk.click(sheet, 271, 560)  # Delete Selected Curve
        question = walk.await_window("Confirm")
        walk.picture("data_control_question")
        walk.click(question, *answer)
        walk.await_gone("Confirm")
        if data_pool_curves(walk, "WALKC") != left:
            raise WalkFailed(f"after the answer the Data Pool holds the curve {data_pool_curves(walk, 'WALKC')} times")
    walk.stop()


def check_saved(project: Path):
    text = project.read_text(encoding="latin-1")
    faults = []
    for typed in ("3000.5", "0.25", "200.5", "0.65", "2700.5", "2400.25", "2100.75", "2.374748", "4.8617", "7.429658",
                  "Walk Gas", "Tester"):
        if typed not in text:
            faults.append(f"the saved project holds no {typed}")
    # "." typed as Delete would have stored 30005, 025 or 065.
    for broken in ("30005", "2400025", "27005"):
        if broken in text:
            faults.append(f"the saved project holds {broken}: a point was lost")
    return faults


def main(argv):
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    if not shutil.which("xdotool"):
        print("user_walk: xdotool is missing", file=sys.stderr)
        return 1
    walk = Walk(str(Path(argv[1]).resolve()), Path(argv[2]))
    project = walk.home / "walk.vrn"
    try:
        reported = new_study(walk, project)
        if not project.is_file():
            raise WalkFailed(f"{project} was not saved")
        faults = check_ogip(reported, "typed") + check_saved(project)
        faults += check_ogip(reopen(walk, project), "reopened")
        faults += import_by_name(walk)
        faults += import_from_map(walk)
        data_control(walk, str(Path(walk.program).with_name("vorn_data_control")))
    except WalkFailed as failure:
        walk.stop()
        print(f"user_walk: {failure} (pictures in {walk.artifacts})", file=sys.stderr)
        return 1
    finally:
        walk.stop()
    for fault in faults:
        print(f"user_walk: {fault}", file=sys.stderr)
    if not faults:
        print(f"user_walk: new study typed, its G given back by the apparent OGIP, p/z and Havlena & Odeh, saved and "
              f"reopened with {argv[1]}; wells imported by name and from the map; data control's add and delete answered")
        shutil.rmtree(walk.home, ignore_errors=True)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
