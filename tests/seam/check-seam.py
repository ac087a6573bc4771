#!/usr/bin/python3
"""Fails when code under src/ or tests/ outside src/platform/ reaches the system
past Qt: a POSIX, X11 or Windows header, a POSIX call, a Linux-only path, or a
branch on the operating system. Those belong in src/platform/, the one place
compiled per system.
"""
import pathlib
import re
import sys

SEAM = pathlib.PurePosixPath("src/platform")
SUFFIXES = (".h", ".hpp", ".cpp", ".cc")

HEADERS = re.compile(
    r"^[ \t]*#[ \t]*include[ \t]*<("
    r"unistd\.h|sys/[^>]+|xcb/[^>]+|X11/[^>]+|fcntl\.h|signal\.h|csignal|malloc\.h|dlfcn\.h|"
    r"pthread\.h|dirent\.h|pwd\.h|poll\.h|spawn\.h|termios\.h|mach/[^>]+|"
    r"windows\.h|qt_windows\.h|psapi\.h|io\.h"
    r")>",
    re.M,
)
# Calls at global scope (::kill), through std:: where the standard one fails
# elsewhere (std::rename), or bare; member calls (process.kill(), QFile::rename)
# are Qt's and fine.
CALLS = re.compile(
    r"(?:(?<![\w:])::|\bstd::|(?<![\w.:>]))"
    r"(kill|raise|link|symlink|unlink|rename|fsync|fdatasync|stat|lstat|fstat|getpid|getppid|fork|"
    r"waitpid|execv|execvp|usleep|sleep|mallopt|sysconf|getuid|geteuid|isatty|xcb_\w+)\s*\("
)
# Conditions on the system being built for.
SYSTEM_BRANCH = re.compile(r"^[ \t]*#[ \t]*(?:if|ifdef|ifndef|elif)\b.*?\b(Q_OS_\w+|__linux__|_WIN32|__APPLE__|__GLIBC__|__unix__)",
                           re.M)
PROC = re.compile(r'"/proc/')


def code_only(text):
    """The text with comments and string and character literals blanked out."""
    pattern = re.compile(r'//[^\n]*|/\*.*?\*/|R"(\w*)\(.*?\)\1"|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', re.S)
    return pattern.sub(lambda m: re.sub(r"[^\n]", " ", m.group(0)), text)


def main(root):
    root = pathlib.Path(root)
    faults = []
    scanned = 0
    for top in ("src", "tests"):
        for path in sorted((root / top).rglob("*")):
            relative = pathlib.PurePosixPath(path.relative_to(root).as_posix())
            if path.suffix not in SUFFIXES or not path.is_file() or SEAM in relative.parents:
                continue
            scanned += 1
            text = path.read_text(encoding="utf-8")
            code = code_only(text)
            line_of = lambda offset: code.count("\n", 0, offset) + 1
            for match in HEADERS.finditer(code):
                faults.append(f"{relative}:{line_of(match.start())}: includes <{match.group(1)}>")
            for match in CALLS.finditer(code):
                faults.append(f"{relative}:{line_of(match.start())}: calls {match.group(1)}()")
            for match in SYSTEM_BRANCH.finditer(code):
                faults.append(f"{relative}:{line_of(match.start())}: branches on {match.group(1)}")
            for match in PROC.finditer(text):
                faults.append(f"{relative}:{line_of(match.start())}: reads /proc")
    if scanned == 0:
        faults.append(f"no source files found under {root}/src or {root}/tests")
    for fault in faults:
        print(f"{fault} (only src/platform/ may)")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parents[2]))
