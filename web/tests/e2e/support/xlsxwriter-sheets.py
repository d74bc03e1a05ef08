"""Workbooks as xlsxwriter (and pandas through it) writes them, for the end-to-end tests.

  xlsxwriter-sheets.py OUT.xlsx   sheets as JSON on stdin: [{"name": ..., "rows": [[...], ...]}]

A text that starts with "=" is a formula: xlsxwriter stores 0 as its result and
marks the workbook to be calculated on opening (fullCalcOnLoad). A cell
{"date": "2025-03-12", "format": "dd/mm/yyyy"} is a date cell, and
{"number": 1234, "format": "#,##0"} a number shown with that format, and
{"formula": "=0.5*2", "value": 1} a formula with the result its writer gives
(pandas writes the results it computed so).
"""
import datetime
import json
import sys

import xlsxwriter


def write(path):
    workbook = xlsxwriter.Workbook(path)
    formats = {}

    def shown(code):
        if code not in formats:
            formats[code] = workbook.add_format({"num_format": code})
        return formats[code]

    for sheet in json.load(sys.stdin):
        worksheet = workbook.add_worksheet(sheet["name"])
        for row_number, row in enumerate(sheet["rows"]):
            for column, cell in enumerate(row):
                if isinstance(cell, dict) and "date" in cell:
                    worksheet.write_datetime(row_number, column, datetime.datetime.fromisoformat(cell["date"]), shown(cell["format"]))
                elif isinstance(cell, dict) and "formula" in cell:
                    worksheet.write_formula(row_number, column, cell["formula"], None, cell["value"])
                elif isinstance(cell, dict):
                    worksheet.write_number(row_number, column, cell["number"], shown(cell["format"]))
                elif cell is not None:
                    worksheet.write(row_number, column, cell)
    workbook.close()


if __name__ == "__main__":
    write(sys.argv[1])
