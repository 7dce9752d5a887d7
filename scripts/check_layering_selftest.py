#!/usr/bin/env python3
"""The layering check on scratch trees: it passes a tree that keeps the order, and fails, naming
the offence, on a deliberately wrong include, a link up the order, a computing library that
links a window library and a computing source that reaches a window header."""
import os
import subprocess
import sys
import tempfile

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "check_layering.py")


def write(root, path, text):
    full = os.path.join(root, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        f.write(text)


def tree(root, wrong):
    """Modules low < mid < high; mid has a core and a window part (ui/include)."""
    write(root, "CMakeLists.txt", "set(VORN_MODULES\n  platform/ui\n  low\n  mid  # a comment\n  high\n  testing\n)\n")
    write(root, "platform/ui/include/ui/wnd.h", "#pragma once\n")
    write(root, "low/include/low/value.h", "#pragma once\n" + ('#include "high/view.h"\n' if wrong["include"] else ""))
    write(root, "low/src/value.cpp", '#include "low/value.h"\n')
    write(root, "mid/include/mid/engine.h", '#pragma once\n#include "low/value.h"\n')
    write(root, "mid/ui/include/mid/dialog.h", '#pragma once\n#include "ui/wnd.h"\n')
    write(root, "mid/src/engine.cpp",
          '#include "mid/engine.h"\n' + ('#include "mid/dialog.h"\n' if wrong["header"] else ""))
    write(root, "mid/ui/src/dialog.cpp", '#include "mid/dialog.h"\n#include <wx/window.h>\n')
    write(root, "mid/tests/engine_test.cpp", '#include "mid/engine.h"\n#include "fixture.h"\n')
    write(root, "high/include/high/view.h", '#pragma once\n#include "mid/engine.h"\n')
    write(root, "testing/fixture.h", "#pragma once\n")
    rows = [
        ("platform_ui", "SHARED_LIBRARY", "platform/ui", "TRUE", "FALSE", "wx_gtk3u_core-3.2", "", ""),
        ("low", "SHARED_LIBRARY", "low", "FALSE", "FALSE", "", "", "src/value.cpp"),
        ("mid", "SHARED_LIBRARY", "mid", "FALSE", "FALSE",
         "low" + (";high" if wrong["link"] else "") + (";mid_ui" if wrong["closure"] else ""), "low", "src/engine.cpp"),
        ("mid_ui", "SHARED_LIBRARY", "mid", "TRUE", "FALSE", "mid;platform_ui", "mid;platform_ui", "ui/src/dialog.cpp"),
        ("high", "SHARED_LIBRARY", "high", "FALSE", "FALSE", "mid", "mid", ""),
        ("testing_fixture", "INTERFACE_LIBRARY", "testing", "FALSE", "FALSE", "", "high", ""),
        ("mid_tests", "EXECUTABLE", "mid", "FALSE", "TRUE", "mid_ui;testing_fixture", "", "tests/engine_test.cpp"),
    ]
    write(root, "build/layering/targets.txt",
          "".join("|".join([r[0], r[1], os.path.join(root, r[2])] + list(r[3:])) + "\n" for r in rows))


def run(wrong):
    with tempfile.TemporaryDirectory() as root:
        tree(root, wrong)
        result = subprocess.run([sys.executable, CHECK, "--root", root, "--targets",
                                 os.path.join(root, "build/layering/targets.txt")],
                                capture_output=True, text=True)
        return result.returncode, result.stdout + result.stderr


def main():
    none = {"include": False, "link": False, "closure": False, "header": False}
    cases = [
        ("a tree that keeps the order", {}, 0, ["every include and link follows the module order"]),
        ("a wrong include", {"include": True}, 1,
         ['include: low/include/low/value.h:2: #include "high/view.h" of high, which low may not use']),
        ("a link up the order", {"link": True}, 1, ["link: mid (mid) links high (high)"]),
        ("a computing library linking a window library", {"closure": True}, 1,
         ["link: mid computes but links a window library: mid -> mid_ui"]),
        ("a computing source reaching a window header", {"header": True}, 1,
         ['include: mid computes but mid/src/engine.cpp reaches a window header: mid/src/engine.cpp:2 -> '
          '"mid/dialog.h"']),
    ]
    failed = 0
    for title, wrong, status, expected in cases:
        code, output = run({**none, **wrong})
        missing = [e for e in expected if e not in output]
        if code != status or missing:
            failed += 1
            print(f"FAILED: {title}: status {code} (wanted {status}); missing {missing}\n{output}")
        else:
            print(f"ok: {title}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
