#!/usr/bin/env python3
"""Checks that each program lists in its dynamic section every window library whose
registrations (dialogs, prompts, notices) it uses, and that it calls the library's install
function by name, so that no link option (--as-needed) can drop the library and leave the
feature doing nothing.

    check_window_libraries.py BINDIR [BINDIR...]

BINDIR is a build tree's bin/ or an install prefix's bin/. A program missing from a folder is
an error: every folder given holds the programs users run.
"""
import subprocess
import sys
from pathlib import Path

# The window libraries with registrations, by the function a program calls to install them.
INSTALLERS = {
    "libdorvas32_ui.so": "_Z18InstallLinkDialogsv",
    "libbrendik_ui.so": "_Z25InstallDataControlDialogsv",
    "libploska32_ui.so": "_Z19InstallUpdateNoticev",
}

# What each program shows of them: vorn's well and interval selections (import by name, the
# map's Notify Application), its login prompt and update notice; the data-control program's
# curve data dialog, status boxes and the link's dialogs.
PROGRAMS = {
    "vorn": ["libdorvas32_ui.so", "libploska32_ui.so"],
    "vorn_data_control": ["libbrendik_ui.so", "libdorvas32_ui.so"],
}


def needed(program: Path) -> set:
    out = subprocess.run(["readelf", "-d", str(program)], check=True, capture_output=True, text=True).stdout
    return {line.split("[", 1)[1].split("]", 1)[0] for line in out.splitlines() if "(NEEDED)" in line}


def undefined(program: Path) -> set:
    out = subprocess.run(["nm", "-D", "--undefined-only", str(program)], check=True, capture_output=True,
                         text=True).stdout
    return {line.split()[-1].split("@")[0] for line in out.splitlines() if line.strip()}


def check(bindir: Path) -> list:
    faults = []
    for name, libraries in PROGRAMS.items():
        program = bindir / name
        if not program.is_file():
            faults.append(f"{program}: missing")
            continue
        listed = needed(program)
        calls = undefined(program)
        for library in libraries:
            if library not in listed:
                faults.append(f"{program}: {library} is not in its dynamic section (NEEDED)")
            if INSTALLERS[library] not in calls:
                faults.append(f"{program}: does not call {library}'s install function by name")
    return faults


def main(argv: list) -> int:
    if len(argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    faults = [fault for folder in argv[1:] for fault in check(Path(folder))]
    for fault in faults:
        print(fault, file=sys.stderr)
    if not faults:
        print("every program lists the window libraries it installs: " + ", ".join(argv[1:]))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
