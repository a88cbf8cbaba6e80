"""Writes tables and texts in a stable layout, so that re-generating gives the same bytes."""

import json
import os


def _value_text(value):
    if isinstance(value, bool):
        return "true" if value else "false"
    if isinstance(value, float):
        text = repr(round(value, 6))
        return text
    return json.dumps(value, ensure_ascii=False)


def table_text(records):
    """A JSON array with one record object per line, members in the record's field order."""
    lines = []
    for record in records:
        members = ", ".join(
            json.dumps(name, ensure_ascii=False) + ": " + _value_text(value)
            for name, value in record.items())
        lines.append("  {" + members + "}")
    return "[\n" + ",\n".join(lines) + "\n]\n"


def write_text(path, text):
    """Writes UTF-8 text with Unix line ends, creating the folder."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        out.write(text)
