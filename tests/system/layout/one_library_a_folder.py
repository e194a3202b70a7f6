#!/usr/bin/env python3
"""Each folder under src/ holds one layer: at most one library target, and
each library's sources lie in one folder. Read from CMake's own file API, in
a configure of the game of its own, so the check sees the targets as the
build has them.

    one_library_a_folder.py SOURCE_DIR
"""
import json
import pathlib
import subprocess
import sys
import tempfile

LIBRARY_TYPES = {"STATIC_LIBRARY", "SHARED_LIBRARY", "MODULE_LIBRARY", "OBJECT_LIBRARY", "INTERFACE_LIBRARY"}


def codemodel(build: pathlib.Path) -> dict:
    reply = build / ".cmake" / "api" / "v1" / "reply"
    index = max(reply.glob("index-*.json"))
    entry = json.loads(index.read_text())["reply"]["codemodel-v2"]
    return json.loads((reply / entry["jsonFile"]).read_text()), reply


def library_folders(build: pathlib.Path, source: pathlib.Path) -> dict:
    """Each library target of the game, with the src/ folders of its sources."""
    model, reply = codemodel(build)
    src = (source / "src").resolve()
    folders = {}
    for ref in model["configurations"][0]["targets"]:
        target = json.loads((reply / ref["jsonFile"]).read_text())
        if target["type"] not in LIBRARY_TYPES:
            continue
        for item in target.get("sources", []):
            path = (source / item["path"]).resolve()
            if src in path.parents:
                folders.setdefault(target["name"], set()).add(path.parent.relative_to(src))
    return folders


def configured(source: pathlib.Path, build: pathlib.Path) -> None:
    query = build / ".cmake" / "api" / "v1" / "query" / "codemodel-v2"
    query.parent.mkdir(parents=True)
    query.touch()
    subprocess.run(["cmake", "-S", str(source), "-B", str(build), "-G", "Ninja", "-DBUILD_TESTING=OFF"],
                   check=True, stdout=subprocess.DEVNULL)


def main() -> int:
    source = pathlib.Path(sys.argv[1]).resolve()
    with tempfile.TemporaryDirectory() as scratch:
        build = pathlib.Path(scratch)
        configured(source, build)
        folders = library_folders(build, source)
    faults = []
    owner = {}
    for name, its_folders in sorted(folders.items()):
        if len(its_folders) != 1:
            faults.append(f"{name} has sources in {sorted(map(str, its_folders))}")
        for folder in its_folders:
            if folder in owner:
                faults.append(f"src/{folder} holds both {owner[folder]} and {name}")
            owner[folder] = name
    if len(folders) < 2:
        faults.append(f"only {len(folders)} library targets found: is the file API query in place?")
    for fault in faults:
        print(fault, file=sys.stderr)
    print(f"{len(folders)} libraries, one folder each" if not faults else "layout: faults above")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
