#!/usr/bin/env python3
"""The folder layering check that scripts/test runs.

The game's folders are ranked from the bottom up; a file may include headers of its own
folder and of lower folders. Every include of a higher folder from a lower one must be on
tools/layering-exceptions.txt with its reason, and every entry there must still occur, so
the list can only shrink. Exits 1 and names each offence otherwise.
"""
import os
import re
import subprocess
import sys

ORDER = ["engine", "core", "platform", "persistence", "effects", "gui", "entity", "play",
         "minigames", "menus", "game", "autotest", "app"]
RANK = {name: i for i, name in enumerate(ORDER)}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    listing = subprocess.run(["git", "-C", root, "ls-files", "*.cpp", "*.h"], check=True,
                             capture_output=True, text=True).stdout.split()
    edges = set()
    for path in listing:
        folder = path.split("/")[0]
        if folder not in RANK or not os.path.exists(os.path.join(root, path)):
            continue
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as source:
            for line in source:
                match = INCLUDE.match(line)
                if not match:
                    continue
                target = match.group(1)
                target_folder = target.split("/")[0] if "/" in target else folder
                if target_folder in RANK and RANK[target_folder] > RANK[folder]:
                    edges.add((path, target))

    exceptions_file = os.path.join(root, "tools", "layering-exceptions.txt")
    allowed = {}
    with open(exceptions_file, encoding="utf-8") as listed:
        for number, line in enumerate(listed, 1):
            text = line.split("#", 1)[0].strip()
            if not text:
                continue
            parts = text.split()
            if len(parts) != 3 or parts[1] != "->" or "#" not in line:
                print(f"tools/layering-exceptions.txt:{number}: expected 'file -> header  # reason'")
                return 1
            allowed[(parts[0], parts[2])] = number

    status = 0
    for path, target in sorted(edges - allowed.keys()):
        print(f"{path} includes {target}, a folder above its own "
              f"({' < '.join(ORDER)}); move the code or list it with its reason in "
              "tools/layering-exceptions.txt")
        status = 1
    for (path, target), number in sorted(allowed.items(), key=lambda item: item[1]):
        if (path, target) not in edges:
            print(f"tools/layering-exceptions.txt:{number}: {path} no longer includes {target}; "
                  "remove the entry")
            status = 1
    if status == 0:
        print(f"layering: {len(edges)} listed exceptions, no new back-edge")
    return status


if __name__ == "__main__":
    sys.exit(main())
