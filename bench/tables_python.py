#!/usr/bin/env python3
"""Python's csv module doing the table reader's work: every row of the ten data tables into typed values.

Usage: tables_python.py CONTENT_DIR [ROUNDS]. Prints the best wall-clock seconds of one reading of all ten
tables (the texts are read from disk once, before timing), as `seconds_per_read=<float>`.
"""
import csv
import io
import sys
import time

# Column kinds by position, as the C++ reader reads them: i whole number, r real (0.0 when absent), t text.
TABLES = {
    "Missions.csv": "iiiiiiit",
    "Items.csv": "iiiitiirriiirri" + "tttttttt" + "itti" + "tti",
    "StageWaves.csv": "iiiiiiiiiiiiitittt",
    "Stages.csv": "iiiii",
    "HeroStats.csv": "ii" + "r" * 20,
    "MonsterStats.csv": "iiti" + "r" * 20,
    "HeroGrowth.csv": "i" + "r" * 15,
    "HeroQuality.csv": "iii" + "r" * 7,
    "ItemAwaken.csv": "iiiiii",
    "Skins.csv": "iiii",
}


def real(cell):
    return float(cell.replace(",", "")) if "," in cell else float(cell)


def read_table(text, kinds):
    rows = []
    reader = csv.reader(io.StringIO(text))
    next(reader, None)  # the header
    for cells in reader:
        if not cells or not cells[0]:
            continue
        n = len(cells)
        row = []
        for k, kind in enumerate(kinds):
            if kind == "i":
                row.append(int(cells[k]))
            elif kind == "r":
                row.append(real(cells[k]) if k < n else 0.0)
            else:
                row.append(cells[k] if k < n else "")
        rows.append(row)
    return rows


def main():
    folder = sys.argv[1]
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 30
    texts = []
    for name, kinds in TABLES.items():
        with open(f"{folder}/tables/{name}", encoding="utf-8", newline="") as f:
            texts.append((f.read(), kinds))
    best = float("inf")
    for _ in range(rounds):
        start = time.perf_counter()
        for text, kinds in texts:
            read_table(text, kinds)
        best = min(best, time.perf_counter() - start)
    print(f"seconds_per_read={best:.9f}")


if __name__ == "__main__":
    main()
