#!/usr/bin/env python3
"""The program's string tables share one id space: an id given twice must give the same text,
or one message would show another's words.  check_string_ids.py FOLDER [FOLDER...]"""
import re
import sys
from pathlib import Path

LINE = re.compile(r'^\s*([A-Za-z_][A-Za-z0-9_]*)\s+([0-9]+)\s+(".*")\s*$')


def main(folders):
    seen = {}  # id -> (text, where)
    clashes = []
    for folder in folders:
        for table in sorted(Path(folder).glob("strings*.txt")):
            for number, text in enumerate(table.read_text(encoding="utf-8").splitlines(), 1):
                match = LINE.match(text)
                if not match:
                    continue
                where = f"{table}:{number}"
                string_id, literal = int(match.group(2)), match.group(3)
                if string_id in seen and seen[string_id][0] != literal:
                    clashes.append(f"{where}: string id {string_id} also at {seen[string_id][1]} with other text")
                seen.setdefault(string_id, (literal, where))
    for clash in clashes:
        print(clash, file=sys.stderr)
    print(f"string ids: {len(seen)} checked, {len(clashes)} given twice with other texts")
    return 1 if clashes else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
