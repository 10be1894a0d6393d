#!/usr/bin/env python3
"""Single-line faults planted in sources, one at a time, against the tests.

Each mutant changes one line of one file: a comparison flipped (== and !=,
< and <=, > and >=), && and || swapped, a +1 or -1 turned the other way, true
and false swapped, a ! dropped, a return/continue/break guard or a lone call
dropped, two arguments of a call swapped. A mutant that does not compile is
not counted; one that compiles is killed when a test fails or runs past the
time allowed, and survives otherwise. The file is written back as it was after
every mutant, and at the end whatever happens.

    tools/mutation-run.py [--build DIR] [--sample N] [--seed S] [--start K] FILE...

Results go to standard output, one line a mutant, then the counts; --list
only prints the mutants.
"""
import argparse
import os
import random
import re
import signal
import subprocess
import sys
import time
from pathlib import Path

TARGETS = ["test_stored", "test_stored_files", "test_ternavel_convert", "ternavel-convert", "test_renumber", "formprobe",
           "failingnew", "nolocks"]

# (name, pattern, replacement): each match on a line is one mutant.
OPERATORS = [
    ("== to !=", r" == ", " != "),
    ("!= to ==", r" != ", " == "),
    ("< to <=", r" < ", " <= "),
    ("<= to <", r" <= ", " < "),
    ("> to >=", r" > ", " >= "),
    (">= to >", r" >= ", " > "),
    ("&& to ||", r" && ", " || "),
    ("|| to &&", r" \|\| ", " && "),
    ("+1 to -1", r" \+ 1\b", " - 1"),
    ("-1 to +1", r" - 1\b", " + 1"),
    ("true to false", r"\btrue\b", "false"),
    ("false to true", r"\bfalse\b", "true"),
    ("! dropped", r"(?<=[(\s])!(?=[\w(])", ""),
]

GUARD = re.compile(r"^\s*(if \(.*\) )?(return\b[^;]*|continue|break);\s*$")
LONE_CALL = re.compile(r"^\s*[\w.:>\-\[\]]+\([^;]*\);\s*$")
TWO_ARGUMENTS = re.compile(r"\b(\w+)\(([\w.]+), ([\w.]+)\)")


def Skipped(line):
    stripped = line.strip()
    return (not stripped or stripped.startswith(("//", "#", "*", "/*", "static_assert"))
            or "template" in line or "operator" in line)


def Code(line):
    """The line with its literals and its comment blanked, so that nothing in them matches."""
    code = list(line)
    quote = None
    i = 0
    while i < len(line):
        c = line[i]
        if quote:
            code[i] = " "
            if c == "\\":
                if i + 1 < len(line):
                    code[i + 1] = " "
                i += 1
            elif c == quote:
                quote = None
        elif c in "\"'":
            quote = c
        elif line.startswith("//", i):
            return "".join(code[:i]) + " " * (len(line) - i)
        i += 1
    return "".join(code)


def Mutants(path):
    lines = path.read_text().split("\n")
    for number, line in enumerate(lines):
        if Skipped(line):
            continue
        code = Code(line)
        for name, pattern, replacement in OPERATORS:
            for match in re.finditer(pattern, code):
                yield number, name, line[:match.start()] + replacement + line[match.end():]
        if GUARD.match(line):
            yield number, "guard dropped", ""
        elif LONE_CALL.match(line) and not line.strip().startswith(("return", "case", "default")):
            yield number, "call dropped", ""
        for match in TWO_ARGUMENTS.finditer(code):
            if match.group(2) != match.group(3):
                swapped = f"{match.group(1)}({match.group(3)}, {match.group(2)})"
                yield number, "arguments swapped", line[:match.start()] + swapped + line[match.end():]


def Run(command, timeout, cwd):
    # A session of its own, so that a mutant looping in a grandchild is ended
    # with the test that ran it.
    with subprocess.Popen(command, cwd=cwd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                          start_new_session=True) as process:
        try:
            return process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            os.killpg(process.pid, signal.SIGKILL)
            process.wait()
            return -1


def Tests(build):
    return [[str(build / "tests/stored/test_stored"), "--gtest_fail_fast"],
            [str(build / "tests/stored/test_stored_files"), "--gtest_fail_fast"],
            [str(build / "tests/tools/test_ternavel_convert"), "--gtest_fail_fast"],
            [str(build / "tests/renumber/test_renumber"), "--gtest_fail_fast"],
            ["ctest", "--test-dir", str(build), "-R", "renumber_phonenumbers_metadata", "--no-tests=ignore"]]


def Judge(root, build, timeout):
    if Run(["cmake", "--build", str(build), "--target", *TARGETS], 600, root) != 0:
        return "not compiled"
    for test in Tests(build):
        status = Run(test, timeout, root)
        if status != 0:
            return "killed (time)" if status == -1 else "killed"
    return "SURVIVED"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("files", nargs="+", type=Path)
    parser.add_argument("--build", type=Path, default=Path("build/dev"))
    parser.add_argument("--sample", type=int, default=0, help="at most this many mutants, drawn at random")
    parser.add_argument("--seed", type=int, default=1996)
    parser.add_argument("--timeout", type=int, default=120, help="seconds a test program may take")
    parser.add_argument("--start", type=int, default=0, help="skip this many mutants of the list, to resume a run")
    parser.add_argument("--only", action="append", default=[], metavar="FILE:LINE",
                        help="only the mutants of that line, to check survivors again")
    parser.add_argument("--list", action="store_true")
    options = parser.parse_args()
    root = Path.cwd()
    build = options.build.resolve()
    mutants = [(path, *mutant) for path in options.files for mutant in Mutants(path)]
    if options.only:
        mutants = [m for m in mutants if f"{m[0]}:{m[1] + 1}" in options.only]
    if options.sample and len(mutants) > options.sample:
        mutants = sorted(random.Random(options.seed).sample(mutants, options.sample),
                         key=lambda m: (str(m[0]), m[1]))
    # Were the sources as they are not to build, every mutant would pass for one that does not compile.
    if not options.list and Run(["cmake", "--build", str(build), "--target", *TARGETS], 600, root) != 0:
        sys.exit(f"the sources as they are do not build in {build}")
    counts = {}
    for path, number, name, text in mutants[options.start:]:
        where = f"{path}:{number + 1}: {name}"
        if options.list:
            print(f"{where}: {text.strip() or '(line dropped)'}")
            continue
        original = path.read_bytes()
        lines = original.decode().split("\n")
        lines[number] = text
        try:
            path.write_text("\n".join(lines))
            start = time.monotonic()
            verdict = Judge(root, build, options.timeout)
        finally:
            path.write_bytes(original)
        counts[verdict] = counts.get(verdict, 0) + 1
        print(f"{verdict}: {where}: {text.strip() or '(line dropped)'} ({time.monotonic() - start:.0f} s)", flush=True)
    if not options.list:
        # The last object built is the mutant's: build the sources as they are.
        Run(["cmake", "--build", str(build), "--target", *TARGETS], 600, root)
        print(", ".join(f"{verdict}: {count}" for verdict, count in sorted(counts.items())))
    return 0


if __name__ == "__main__":
    sys.exit(main())
