#!/usr/bin/python3
"""Reads msr-report's exports as other tools read them.

check_exports.py SCHEMA DIR: every *.json in DIR validates against the
schema; every *-figures.csv loads in pandas with a numeric value column and
every *-readings.csv with numeric part, trial and reading columns. Exits 77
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
        # An id names one figure or table of the report.
        ids = [f.get("id") for s in report.get("sections", []) for f in s.get("figures", [])]
        ids += [t.get("id") for s in report.get("sections", []) for t in s.get("tables", [])]
        for twice in sorted({i for i in ids if ids.count(i) > 1}):
            failures.append(f"{path.name}: id {twice} stands more than once")
    elif path.name.endswith("-figures.csv"):
        frame = pandas.read_csv(path, keep_default_na=False, na_values=[""])
        if frame["value"].dtype.kind != "f":
            failures.append(f"{path.name}: value column is {frame['value'].dtype}")
        numbers = frame["value"].notna().sum()
        if numbers == 0:
            failures.append(f"{path.name}: no numbers")
        print(f"{path.name}: {len(frame)} rows, {numbers} with a value")
    elif path.name.endswith("-readings.csv"):
        frame = pandas.read_csv(path, keep_default_na=False, na_values=[""])
        for column in ("part", "trial", "reading", "study"):
            if frame[column].dtype.kind not in "if":
                failures.append(f"{path.name}: {column} column is {frame[column].dtype}")
        if frame["deleted"].dtype.kind != "b":
            failures.append(f"{path.name}: deleted column is {frame['deleted'].dtype}")
        print(f"{path.name}: {len(frame)} readings")
for failure in failures:
    print(failure)
sys.exit(1 if failures else 0)
