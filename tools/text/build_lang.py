#!/usr/bin/env python3
"""Builds the "lang" text table from its readable sources. Usage: build_lang.py OUT SOURCE [SOURCE ...].

The source is a list of blocks separated by blank lines; each block gives one text in all 16 languages, a
line each, as "code text" (ko first: the Korean text is the key the game looks up). "\\n" is a line break; a
text with spaces at either end is written in double quotes. Lines starting with "#" are comments. The first
block of the first source holds each language's own name. The sources are read in the order given; a key given
twice, in one source or in two, is refused."""
import sys

CODES = ["ko", "en", "ja", "zh_cn", "zh_tw", "pt", "es", "de", "ru", "ar", "fr", "id", "it", "vi", "hi", "th"]


def parse_value(raw):
    if len(raw) >= 2 and raw[0] == '"' and raw[-1] == '"':
        raw = raw[1:-1]
    return raw.replace("\\n", "\n")


def read_blocks(path):
    blocks, block, start = [], {}, 0
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    for number, line in enumerate(lines + [""], 1):
        if line.startswith("#"):
            continue
        if not line.strip():
            if block:
                blocks.append((start, block))
            block = {}
            continue
        code, _, value = line.partition(" ")
        if code not in CODES:
            raise SystemExit(f"{path}:{number}: unknown language code {code!r}")
        if code in block:
            raise SystemExit(f"{path}:{number}: {code} given twice")
        if not block:
            start = number
        block[code] = parse_value(value)
    return blocks


def cell(text):
    return '"' + text.replace('"', '""') + '"' if any(c in text for c in ',"\n\r') or text != text.strip() else text


def main():
    out, sources = sys.argv[1], sys.argv[2:]
    rows, seen = [], {}
    for source in sources:
        for line, block in read_blocks(source):
            missing = [c for c in CODES if not block.get(c)]
            if missing:
                raise SystemExit(f"{source}:{line}: no text for {', '.join(missing)}")
            key = block["ko"]
            if key in seen:
                raise SystemExit(f"{source}:{line}: {key!r} is already the text of {seen[key]}")
            seen[key] = f"{source}:{line}"
            rows.append(",".join(cell(block[c]) for c in CODES))
    with open(out, "w", encoding="utf-8", newline="") as f:
        f.write("\r\n".join(rows) + "\r\n")


if __name__ == "__main__":
    main()
