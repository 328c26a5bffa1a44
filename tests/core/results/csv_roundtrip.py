#!/usr/bin/env python3
"""Reads the CSV the writer makes with Python's csv module and compares every field."""
import csv
import os
import subprocess
import sys
import tempfile

EXPECTED = [
    ["記号", "画像ファイル", "面積 (ｃｍ2)", "線のまん中をふちにした面積 (ｃｍ2)",
     "食べられた面積 (ｃｍ2)", "葉全体の面積 (ｃｍ2)", "食べられた割合 (%)", "点の数", "日時"],
    ["☆", "葉っぱ, 大きい.jpg", "12.3", "12.07", "1.53", "13.60", "11.3", "2456", "10月22日 午後 3:05"],
    ["★", 'say "cheese".bmp', "1234.5", "1230,25", "20,5", "1250,75", "1,6", "99999", "1月5日 AM 9:00"],
    ["☆", "", "0.5", "", "", "", "", "12", "12月31日 PM 12:59"],
    ['not, a "record"', "", "", "", "", "", "", "", ""],
    ["☆", "'=1+2.jpg", "0.5", "", "", "", "", "12", "1月5日 AM 9:00"],
    ["★", "'-2+3.jpg", "-2.5", "0.48", "", "", "", "-7", "1月5日 AM 9:00"],
    ["'@SUM(1+1), \"x\"", "", "", "", "", "", "", "", ""],
]
FORMULA_START = ("=", "+", "-", "@", "\t", "\r")


def is_number(field):
    try:
        float(field)
        return True
    except ValueError:
        return False


with tempfile.TemporaryDirectory() as folder:
    path = os.path.join(folder, "測定結果.csv")
    subprocess.run([sys.argv[1], path], check=True)
    with open(path, "rb") as raw:
        data = raw.read()
    assert data.startswith(b"\xef\xbb\xbf"), "no byte-order mark"
    assert data.count(b"\r\n") == len(EXPECTED), "rows not ended by CR LF"
    with open(path, newline="", encoding="utf-8-sig") as f:
        rows = list(csv.reader(f))
    if rows != EXPECTED:
        for got, want in zip(rows, EXPECTED):
            if got != want:
                print("got ", got, "\nwant", want)
        sys.exit(f"{len(rows)} rows read, {len(EXPECTED)} expected; fields differ")
for row in rows:
    for field in row:
        if field.startswith(FORMULA_START) and not is_number(field):
            sys.exit(f"a spreadsheet would take {field!r} for a formula")
print("CSV round trip: all fields equal")
