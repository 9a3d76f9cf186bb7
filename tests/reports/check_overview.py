#!/usr/bin/python3
"""Reads msr-report's overview and trend as other tools read them.

check_overview.py SCHEMA DIR: every *.json in DIR validates against the
schema; every *.csv loads in pandas with numeric study counts and every
headline figure column (those after "reason") numeric. Exits 77 when
jsonschema or pandas is not installed.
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
        document = json.loads(path.read_text(encoding="utf-8"))
        for error in validator.iter_errors(document):
            failures.append(f"{path.name}: {'/'.join(map(str, error.absolute_path))}: {error.message}")
    elif path.suffix == ".csv":
        frame = pandas.read_csv(path, keep_default_na=False, na_values=[""])
        counts = [c for c in ("studies", "latest_study", "study", "gage_record") if c in frame.columns]
        figures = list(frame.columns[list(frame.columns).index("reason") + 1:])
        for column in counts + figures:
            if frame[column].dtype.kind not in "if":
                failures.append(f"{path.name}: {column} column is {frame[column].dtype}")
        if not figures or frame[figures].notna().sum().sum() == 0:
            failures.append(f"{path.name}: no figures")
        print(f"{path.name}: {len(frame)} rows, {len(figures)} figure columns")
for failure in failures:
    print(failure)
sys.exit(1 if failures else 0)
