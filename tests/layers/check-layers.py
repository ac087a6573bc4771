#!/usr/bin/python3
"""Fails when a file under src/ includes a folder its layer may not see.

The layers look one way: domain <- storage, l10n <- application <- ui, with
platform (what differs between systems) below storage and ui and seeing none of
them. An include is read as the folder it names ("storage/storage.h") or,
written bare, the including file's own folder. Qt modules a layer may not use
are checked too.
"""
import pathlib
import re
import sys

ALLOWED = {
    "platform": {"platform"},
    "domain": {"domain"},
    "storage": {"storage", "domain", "platform"},
    "l10n": {"l10n", "domain"},
    "application": {"application", "domain", "storage", "l10n"},
    "ui": {"ui", "application", "domain", "storage", "l10n", "platform"},
}
# Qt headers a layer must not reach, by prefix of the class or module name.
FORBIDDEN_QT = {
    "platform": ("QSql", "QtSql", "QQml", "QtQml"),
    "domain": ("QSql", "QtSql", "QQml", "QtQml", "QQuick", "QtQuick", "QSettings", "QFile", "QDir", "QGui"),
    "storage": ("QQml", "QtQml", "QQuick", "QtQuick", "QGui"),
    "l10n": ("QSql", "QtSql", "QQuick", "QtQuick"),
    "application": ("QQuick", "QtQuick", "QGui"),
}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)


def main(root):
    src = pathlib.Path(root) / "src"
    faults = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp") or path.parent == src:
            continue
        layer = path.relative_to(src).parts[0]
        for kind, name in INCLUDE.findall(path.read_text(encoding="utf-8")):
            if kind == '"':
                if name == "buildconfig.h" or "/" not in name:
                    continue
                target = name.split("/")[0]
                if target in ALLOWED and target not in ALLOWED.get(layer, set()):
                    faults.append(f"{path.relative_to(root)}: {layer} may not include {name}")
            else:
                base = name.split("/")[-1]
                if any(base.startswith(p) or name.startswith(p) for p in FORBIDDEN_QT.get(layer, ())):
                    faults.append(f"{path.relative_to(root)}: {layer} may not use <{name}>")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parents[2]))
