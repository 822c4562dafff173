# SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# How the tests read their tables (*.tsv), as tables.h does: a row per line,
# columns split by tabs, "#" lines left out; in a text "\\" a backslash, "\n"
# a line end, "\uXXXX" one UTF-16 unit, "\*COUNT;" the character before it
# COUNT times in all.
import pathlib
import re

ROOT = pathlib.Path(__file__).resolve().parent.parent.parent


def unescape(text):
    """A surrogate pair written as two units is one character; a lone surrogate stays."""
    out = []
    for part in filter(None, re.split(r"(\\\\|\\n|\\u[0-9A-Fa-f]{4}|\\\*\d+;)", text)):
        if part == "\\\\":
            out.append("\\")
        elif part == "\\n":
            out.append("\n")
        elif part.startswith("\\u"):
            out.append(chr(int(part[2:], 16)))
        elif part.startswith("\\*"):
            out.append(out[-1][-1] * (int(part[2:-1]) - 1))
        else:
            out.append(part)
    return "".join(out).encode("utf-16-le", "surrogatepass").decode("utf-16-le", "surrogatepass")


def rows(name):
    """Each row of the table at that path from the top of the source tree, its columns unescaped,
    each row as wide as the table's first."""
    lines = (ROOT / name).read_text(encoding="utf-8").splitlines()
    table = [line.split("\t") for line in lines if line and not line.startswith("#")]
    if any(len(row) != len(table[0]) for row in table):
        raise ValueError(f"a row of {name} has a column too many or too few")
    return [[unescape(column) for column in row] for row in table]
