#!/usr/bin/env python3
"""Writes the characters the bundled font keeps, one code point a line (U+XXXX):
ASCII, every character the program's own texts use, and of code page 932 the
symbols, digits, Latin, kana, Greek, Cyrillic, line pieces and the first level
of kanji (what a pupil types for a plant's name); the second level is left out
to keep the first load small.
    font-characters.py SOURCE_FOLDER OUTPUT"""
import pathlib
import sys

source, output = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
chars = set(chr(c) for c in range(0x20, 0x7F))
for path in sorted(source.rglob('*')):
    if path.suffix in ('.cpp', '.h', '.inc') and path.is_file():
        chars.update(path.read_text(encoding='utf-8'))
# Lead bytes 0x81-0x84 and 0x87 hold the symbols, kana and line pieces,
# 0x88-0x98 the first level of kanji (it ends at 0x9872).
for lead in list(range(0x81, 0x85)) + [0x87] + list(range(0x88, 0x99)):
    for trail in range(0x40, 0xFD):
        try:
            chars.update(bytes([lead, trail]).decode('cp932'))
        except UnicodeDecodeError:
            pass
# Half-width kana.
chars.update(bytes([b]).decode('cp932') for b in range(0xA1, 0xE0))
keep = sorted(c for c in chars if ord(c) >= 0x20 and not 0xD800 <= ord(c) < 0xE000)
output.write_text(''.join(f'U+{ord(c):04X}\n' for c in keep), encoding='ascii')
