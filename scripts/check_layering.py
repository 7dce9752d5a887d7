#!/usr/bin/env python3
"""The layering check.

The module order is the VORN_MODULES list of the top-level CMakeLists.txt: a module uses only
the modules above it in that list (and its own libraries). This checks
  - every #include "<prefix>/..." of a module's files (sources, headers, tests) against the
    module that owns <prefix>, and <wx/...> against the window layer;
  - every link of a target (from the build's layering/targets.txt) against the module of the
    linked target; tests may also link the test support (testing/);
  - that no library that computes (one not marked WINDOWS) has a window library or a wx GUI
    library in its link closure, and that none of its sources reaches a window header
    (platform/ui, platform/grid, a deliverable's ui/include, <wx/...>) through its includes.
Every offending include or link is printed; the exit status is 1 when there is one.
"""
import argparse
import os
import re
import sys

SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".inc")
TESTING = "testing"
# The window layer: its headers and wx's belong here, and only window libraries reach them.
WINDOW_MODULES = ("platform/ui", "platform/grid")
WX_GUI = re.compile(r"wx_(gtk|x11|msw|osx|qt)[0-9a-z_]*[-.]")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def read_modules(root):
    """The module list of the top-level CMakeLists.txt, in order, comments stripped."""
    with open(os.path.join(root, "CMakeLists.txt"), encoding="utf-8") as f:
        text = f.read()
    m = re.search(r"set\(VORN_MODULES\b(.*?)\)", text, re.S)
    if not m:
        sys.exit("check_layering: no VORN_MODULES list in CMakeLists.txt")
    modules = []
    for line in m.group(1).splitlines():
        line = line.split("#", 1)[0].strip()
        modules.extend(line.split())
    return modules


class Layers:
    def __init__(self, root, modules):
        self.root = root
        self.modules = modules
        self.index = {m: i for i, m in enumerate(modules)}
        # Include prefix -> (module, include dir, is a window part's header folder).
        self.prefixes = {}
        for m in modules:
            folder = os.path.join(root, m)
            for sub, windows in (("include", False), (os.path.join("ui", "include"), True)):
                inc = os.path.join(folder, sub)
                if os.path.isdir(inc):
                    for p in sorted(os.listdir(inc)):
                        if os.path.isdir(os.path.join(inc, p)):
                            self.prefixes.setdefault(p, []).append((m, inc, windows))
            # The parts of the program are included relative to vorn/: "model/...".
            if m.startswith("vorn/") and os.path.isdir(folder):
                part = m.split("/", 1)[1]
                self.prefixes.setdefault(part, []).append((m, os.path.dirname(folder), False))

    def module_of(self, path):
        """The module a file belongs to: the longest listed folder that holds it."""
        rel = os.path.relpath(os.path.abspath(path), self.root).replace(os.sep, "/")
        best = None
        for m in self.modules:
            if rel == m or rel.startswith(m + "/"):
                if best is None or len(m) > len(best):
                    best = m
        return best

    def owner_of_include(self, kind, name):
        """The module an included name belongs to, or None when it is not one of ours."""
        if kind == "<":
            return "platform/ui" if name.startswith("wx/") else None
        prefix = name.split("/", 1)[0] if "/" in name else None
        if prefix in self.prefixes:
            return self.prefixes[prefix][0][0]
        return None

    def resolve(self, includer, kind, name):
        """The file of ours a quoted include names, and whether it is a window header."""
        if kind == "<":
            return None, name.startswith("wx/")
        if "/" in name:
            prefix = name.split("/", 1)[0]
            for module, inc, windows in self.prefixes.get(prefix, []):
                path = os.path.join(inc, name)
                if os.path.isfile(path):
                    return path, windows or module in WINDOW_MODULES
        local = os.path.join(os.path.dirname(includer), name)
        if os.path.isfile(local):
            return local, False
        return None, False


def source_files(root, module):
    folder = os.path.join(root, module)
    for dirpath, dirnames, filenames in os.walk(folder):
        dirnames[:] = [d for d in dirnames if not d.startswith(".") and d != "build"]
        for f in filenames:
            if f.endswith(SOURCE_SUFFIXES):
                yield os.path.join(dirpath, f)


def includes_of(path):
    try:
        with open(path, encoding="utf-8", errors="replace") as f:
            for number, line in enumerate(f, 1):
                m = INCLUDE.match(line)
                if m:
                    yield number, m.group(1), m.group(2)
    except OSError:
        return


def check_includes(layers, problems):
    for module in layers.modules:
        if not os.path.isdir(os.path.join(layers.root, module)):
            continue
        for path in source_files(layers.root, module):
            if layers.module_of(path) != module:
                continue  # a file of a nested module (vorn/model inside vorn)
            for number, kind, name in includes_of(path):
                owner = layers.owner_of_include(kind, name)
                if owner is None or owner == module:
                    continue
                if owner == TESTING or layers.index[owner] > layers.index[module]:
                    rel = os.path.relpath(path, layers.root)
                    text = f"<{name}>" if kind == "<" else f'"{name}"'
                    problems.append(f"include: {rel}:{number}: #include {text} of {owner}, "
                                    f"which {module} may not use (it comes later in VORN_MODULES)")


def read_targets(path):
    targets = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line:
                continue
            name, kind, folder, windows, test, links, interface, sources = (line.split("|") + [""] * 8)[:8]
            targets[name] = {
                "type": kind,
                "dir": folder,
                "windows": windows.upper() in ("TRUE", "ON", "1", "YES"),
                "test": test.upper() in ("TRUE", "ON", "1", "YES"),
                "links": split_links(links),
                "interface": split_links(interface),
                "sources": [s for s in sources.split(";") if s],
            }
    return targets


def split_links(text):
    """Link items, generator expressions like $<LINK_ONLY:x> reduced to their target."""
    items = []
    for item in text.split(";"):
        item = item.strip()
        m = re.fullmatch(r"\$<(?:LINK_ONLY|BUILD_INTERFACE):([^>]+)>", item)
        if m:
            item = m.group(1)
        if item and not item.startswith("$<"):
            items.append(item)
    return items


def check_links(layers, targets, problems):
    for name, t in sorted(targets.items()):
        module = layers.module_of(t["dir"])
        if module is None:
            continue
        for link in t["links"] + t["interface"]:
            other = targets.get(link)
            if other is None:
                continue
            owner = layers.module_of(other["dir"])
            if owner is None or owner == module:
                continue
            if t["test"] and owner == TESTING:
                continue
            if owner == TESTING or layers.index[owner] > layers.index[module]:
                problems.append(f"link: {name} ({module}) links {link} ({owner}), "
                                f"which comes later in VORN_MODULES")


def is_wx_gui(item):
    return bool(WX_GUI.search(os.path.basename(item)))


def closure_problem(targets, start):
    """The chain from a computing library to a window library or wx GUI library, or None."""
    seen = {start}
    stack = [(start, [start], True)]
    while stack:
        name, chain, own = stack.pop()
        t = targets[name]
        links = (t["links"] + t["interface"]) if own else t["interface"]
        if t["type"] == "INTERFACE_LIBRARY":
            links = t["interface"]
        for link in links:
            if link in targets:
                if targets[link]["windows"]:
                    return chain + [link]
                if link not in seen:
                    seen.add(link)
                    stack.append((link, chain + [link], False))
            elif is_wx_gui(link):
                return chain + [link]
    return None


def check_computing(layers, targets, problems):
    for name, t in sorted(targets.items()):
        if t["windows"] or t["test"]:
            continue
        chain = closure_problem(targets, name)
        if chain:
            problems.append(f"link: {name} computes but links a window library: {' -> '.join(chain)}")
        for source in t["sources"]:
            if not os.path.isabs(source):
                source = os.path.join(t["dir"], source)
            if not os.path.isfile(source) or not source.startswith(layers.root):
                continue  # generated sources
            found = window_header_chain(layers, source)
            if found:
                problems.append(f"include: {name} computes but {os.path.relpath(source, layers.root)} reaches a "
                                f"window header: {' -> '.join(found)}")


def window_header_chain(layers, source):
    seen = set()
    stack = [(source, [os.path.relpath(source, layers.root)])]
    while stack:
        path, chain = stack.pop()
        for number, kind, name in includes_of(path):
            resolved, windows = layers.resolve(path, kind, name)
            label = f"<{name}>" if kind == "<" else f'"{name}"'
            if windows:
                return chain[:-1] + [f"{chain[-1]}:{number}", label]
            if resolved and resolved not in seen:
                seen.add(resolved)
                stack.append((resolved, chain[:-1] + [f"{chain[-1]}:{number}", os.path.relpath(resolved, layers.root)]))
    return None


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    parser.add_argument("--targets", help="the build's layering/targets.txt (links are not checked without it)")
    args = parser.parse_args()
    root = os.path.abspath(args.root)
    layers = Layers(root, read_modules(root))
    problems = []
    check_includes(layers, problems)
    if args.targets:
        targets = read_targets(args.targets)
        check_links(layers, targets, problems)
        check_computing(layers, targets, problems)
    for p in problems:
        print(p)
    if problems:
        print(f"layering check: {len(problems)} problem(s)")
        return 1
    print("layering check: every include and link follows the module order")
    return 0


if __name__ == "__main__":
    sys.exit(main())
