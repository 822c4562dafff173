#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The hostile inputs every window's suite pastes into eBKZ, each with the four
# check digits and the whole explanation a click must then show, worked out
# here from the rule alone, independently of the C++: what a field keeps of a
# pasted text (its first line, without a byte-order mark in front), the text
# as code page 1252, weights 7, 3, 1, digits at their value and every other
# byte at its code minus 55. The other fields keep their defaults. Writes
# hostile_inputs.tsv beside this script, or with --check fails when that
# file differs from what it would write.
#   hostile_inputs.py [--check]
import pathlib
import re
import sys

AWN, GEB_DAT, GUEL_DAT = "00129", "640812", "171031"
FIELD_TEXT_ENDS = "\n\v\f\r\u0085\u2028\u2029\0"
LINE_ENDS = [("LF", "\n"), ("VT", "\v"), ("FF", "\f"), ("CR", "\r"), ("NEL", "\u0085"),
             ("LS", "\u2028"), ("PS", "\u2029")]

ROWS = [(f"{name} in the middle", f"T1{end}22") for name, end in LINE_ENDS]
ROWS += [(f"{name} at the end", f"T122{end}") for name, end in LINE_ENDS]
ROWS += [
    ("NUL", "T1\0" "22"),
    ("lone high surrogate", "T\ud83d122"),
    ("lone low surrogate", "T\ude00122"),
    ("emoji", "T\ud83d\ude00122"),
    ("combining mark", "Tu\u0308122"),
    ("right-to-left mark", "\u200fT122"),
    ("byte-order mark in front", "\ufeffT122"),
    ("byte-order mark within", "T1\ufeff22"),
    ("no-break space", "T\u00a0122"),
    # A blank counts -23: the serial number sums to -120, whose last digit is 0.
    ("blank in front", " 122"),
    ("euro", "€122"),
    ("u umlaut", "ü122"),
    ("sharp s", "ß122"),
    ("bytes code page 1252 leaves undefined", "\u0081\u008d\u008f\u0090\u009d"),
    ("WebKit's 524,288 characters", "A" * 524_288),
    ("a million characters", "A" * 1_000_000),
]

# Code page 1252 above 0x7F, by Microsoft's table; the five bytes it leaves
# undefined map to the C1 controls of the same number, as Windows maps them.
HIGH = ("€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8dŽ\x8f\x90‘’“”•–—˜™š›œ\x9džŸ")


def kept(pasted):
    if pasted.startswith("\ufeff"):
        pasted = pasted[1:]
    ends = [pasted.find(end) for end in FIELD_TEXT_ENDS if end in pasted]
    return pasted[:min(ends)] if ends else pasted


def cp1252(text):
    """Bytes of a UTF-16 text (a str of code units): a surrogate pair is one '?'."""
    out, i = bytearray(), 0
    while i < len(text):
        unit = ord(text[i])
        if 0xD800 <= unit <= 0xDBFF and i + 1 < len(text) and 0xDC00 <= ord(text[i + 1]) <= 0xDFFF:
            out.append(ord("?"))
            i += 2
            continue
        if unit < 0x80 or 0xA0 <= unit <= 0xFF:
            out.append(unit)
        elif text[i] in HIGH:
            out.append(0x80 + HIGH.index(text[i]))
        else:
            out.append(ord("?"))
        i += 1
    return bytes(out)


def decode(data):
    return "".join(chr(b) if b < 0x80 or b >= 0xA0 else HIGH[b - 0x80] for b in data)


def value(byte):
    return byte - 48 if 48 <= byte <= 57 else byte - 55


def weight(i):
    return (7, 3, 1)[i % 3]


# The remainder with the sum's sign, as a decimal text: zero is "0", never "-0".
def digit(total):
    remainder = abs(total) % 10
    return ("-" if total < 0 and remainder else "") + str(remainder)


def check_digit(data):
    return digit(sum(value(b) * weight(i) for i, b in enumerate(data)))


def worked(pasted):
    bkz = cp1252(kept(pasted))
    awn, geb, guel = (text.encode("ascii") for text in (AWN, GEB_DAT, GUEL_DAT))
    pz1, pz2, pz3 = check_digit(bkz + awn), check_digit(geb), check_digit(guel)
    pz4 = check_digit(bkz + awn + pz1.encode() + geb + pz2.encode() + guel + pz3.encode())
    serial = bkz + awn
    lines = [decode(b"Berechne Pr\xfcfziffer f\xfcr BKZ (" + bkz + b") und AWN (" + awn + b")")]
    total = 0
    for i, byte in enumerate(serial[:9]):
        product = value(byte) * weight(i)
        total += product
        lines.append(f" {decode(bytes([byte]))} mit Gewichtung {weight(i)} = {product}")
    lines += [f"Summe aller z = {total}", "Prüfziffer ist die letzte Ziffer", f"PZ = {digit(total)}"]
    return [pz1, pz2, pz3, pz4], lines


def escape(text):
    """Printable ASCII as it stands, a backslash doubled, every other UTF-16 unit
    as \\uXXXX; a run of more than eight of one character as the character and
    \\*COUNT; (the character COUNT times in all)."""
    def unit(c):
        if c == "\\":
            return "\\\\"
        return c if " " <= c <= "~" else f"\\u{ord(c):04X}"
    out = []
    for run in re.finditer(r"(.)\1*", text, flags=re.DOTALL):
        count = len(run.group(0))
        out.append(unit(run.group(1)) + f"\\*{count};" if count > 8 else "".join(map(unit, run.group(0))))
    return "".join(out)


def table():
    rows = ["# SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers",
            "# SPDX-License-Identifier: GPL-3.0-or-later",
            "# name\tpasted into eBKZ\tPZ1\tPZ2\tPZ3\tPZ4\texplanation (its lines joined by \\u000A)",
            f"# Written by hostile_inputs.py; AWN {AWN}, GebDat {GEB_DAT}, GuelDat {GUEL_DAT} as they open."]
    for name, pasted in ROWS:
        digits, lines = worked(pasted)
        rows.append("\t".join([name, escape(pasted), *digits, escape("\n".join(lines))]))
    return "\n".join(rows) + "\n"


if __name__ == "__main__":
    path = pathlib.Path(__file__).with_suffix(".tsv")
    if sys.argv[1:] == ["--check"]:
        differs = path.read_text(encoding="utf-8") != table()
        sys.exit(f"{path.name} is not what hostile_inputs.py writes" if differs else 0)
    path.write_text(table(), encoding="utf-8")
