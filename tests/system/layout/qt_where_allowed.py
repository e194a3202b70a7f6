#!/usr/bin/env python3
"""Which layers may use which part of Qt: the game's rules (cards, board)
none at all, so that they stay plain C++ and testable alone; the services
and the layers between them and the windows only Qt Core, never Qt Gui nor
the widgets. Read from the #include lines of each folder's files.

    qt_where_allowed.py SOURCE_DIR QT_INCLUDE_DIR
"""
import pathlib
import re
import sys

NO_QT = {"cards", "board"}
QT_CORE_ONLY = {"services", "words", "sound", "speech", "messages"}
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]', re.MULTILINE)


def qt_headers(text: str, qt_include: pathlib.Path):
    """The Qt headers a file includes, each with the Qt module it is from."""
    for header in INCLUDE.findall(text):
        name = header.split("/")[-1]
        modules = [m.name for m in qt_include.glob("Qt*") if (m / name).is_file()]
        if modules:
            yield header, modules[0]


def faults_in(folder: pathlib.Path, qt_include: pathlib.Path):
    for file in sorted(folder.iterdir()):
        if file.suffix not in {".h", ".cpp"}:
            continue
        for header, module in qt_headers(file.read_text(encoding="utf-8"), qt_include):
            if folder.name in NO_QT or module != "QtCore":
                yield f"src/{folder.name}/{file.name} includes {header} ({module})"


def main() -> int:
    src = pathlib.Path(sys.argv[1]) / "src"
    qt_include = pathlib.Path(sys.argv[2])
    if not (qt_include / "QtCore" / "QString").is_file():
        print(f"no Qt headers in {qt_include}", file=sys.stderr)
        return 1
    faults = [fault for name in sorted(NO_QT | QT_CORE_ONLY) for fault in faults_in(src / name, qt_include)]
    for fault in faults:
        print(fault, file=sys.stderr)
    print("Qt only where allowed" if not faults else "layout: faults above")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
