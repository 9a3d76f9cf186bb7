#!/usr/bin/python3
"""Reads msr-report's exports as other tools read them.

check_exports.py SCHEMA DIR: every *.json in DIR validates against the
schema and names each section, figure, table, column and row by an id of
its own; every *-figures.csv loads in pandas with a numeric value column and
an id of its own on each row, and every *-readings.csv with numeric part,
trial and reading columns (a reading column of ratings holds no number),
and every *-headlines.csv (the overview's and the trend's) with numeric
study counts and headline figure columns (those after "reason"). Exits 77
when jsonschema or pandas is not installed.
"""
import json
import pathlib
import sys

try:
    import jsonschema
    import pandas
except ImportError as missing:
    print(f"skipped: {missing}")
    sys.exit(77)

schema = json.loads(pathlib.Path(sys.argv[1]).read_text(encoding="utf-8"))
jsonschema.Draft7Validator.check_schema(schema)
validator = jsonschema.Draft7Validator(schema)
failures = []
for path in sorted(pathlib.Path(sys.argv[2]).iterdir()):
    if path.suffix == ".json":
        report = json.loads(path.read_text(encoding="utf-8"))
        for error in validator.iter_errors(report):
            failures.append(f"{path.name}: {'/'.join(map(str, error.absolute_path))}: {error.message}")
        # An id names one section, figure or table of the report, one column
        # and one row of its table: a value keyed by an id that stands twice
        # is lost.
        sections = report.get("sections", [])
        tables = [t for s in sections for t in s.get("tables", [])] + [report.get("readingsTable", {})]
        groups = {
            "section": [s.get("id") for s in sections],
            "figure or table": [f.get("id") for s in sections for f in s.get("figures", [])]
            + [t.get("id") for t in tables],
        }
        for t in tables:
            groups[f"column of {t.get('id')}"] = [c.get("id") for c in t.get("columns", [])]
            groups[f"row of {t.get('id')}"] = [r.get("id") for r in t.get("rows", [])]
        # A reading of the readings table is a number in its values, as
        # every other table cell is.
        for row in report.get("readingsTable", {}).get("rows", []):
            for column, text in row["texts"].items():
                try:
                    number = float(text)
                except ValueError:
                    continue
                if row["values"].get(column) != number:
                    failures.append(f"{path.name}: readingsTable {row['id']}.{column} {text!r} has value "
                                    f"{row['values'].get(column)!r}")
        for what, ids in groups.items():
            for twice in sorted({i for i in ids if ids.count(i) > 1}):
                failures.append(f"{path.name}: {what} id {twice} stands more than once")
    elif path.name.endswith("-headlines.csv"):
        frame = pandas.read_csv(path, keep_default_na=False, na_values=[""])
        counts = [c for c in ("studies", "latest_study", "study", "gage_record") if c in frame.columns]
        figures = list(frame.columns[list(frame.columns).index("reason") + 1:])
        for column in counts + figures:
            if frame[column].dtype.kind not in "if":
                failures.append(f"{path.name}: {column} column is {frame[column].dtype}")
        if not figures or frame[figures].notna().sum().sum() == 0:
            failures.append(f"{path.name}: no figures")
        print(f"{path.name}: {len(frame)} rows, {len(figures)} figure columns")
    elif path.name.endswith("-figures.csv"):
        frame = pandas.read_csv(path, keep_default_na=False, na_values=[""])
        if frame["value"].dtype.kind != "f":
            failures.append(f"{path.name}: value column is {frame['value'].dtype}")
        # Every figure and table cell by an id of its own (notes are lists
        # under one id).
        named = frame[~frame["name"].isin(["Note", "Data"])]["id"]
        for twice in sorted(set(named[named.duplicated()])):
            failures.append(f"{path.name}: id {twice} stands on more than one row")
        numbers = frame["value"].notna().sum()
        if numbers == 0:
            failures.append(f"{path.name}: no numbers")
        print(f"{path.name}: {len(frame)} rows, {numbers} with a value")
    elif path.name.endswith("-readings.csv"):
        frame = pandas.read_csv(path, keep_default_na=False, na_values=[""])
        for column in ("part", "trial", "reading", "study"):
            if frame[column].dtype.kind in "if":
                continue
            # Ratings (G, NG) are readings that are not numbers; what is not
            # allowed is a number column with a text among its numbers.
            numeric = pandas.to_numeric(frame[column], errors="coerce")
            if column != "reading" or numeric.notna().any():
                failures.append(f"{path.name}: {column} column is {frame[column].dtype}")
        if frame["deleted"].dtype.kind != "b":
            failures.append(f"{path.name}: deleted column is {frame['deleted'].dtype}")
        print(f"{path.name}: {len(frame)} readings")
for failure in failures:
    print(failure)
sys.exit(1 if failures else 0)
