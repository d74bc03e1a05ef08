"""Workbooks as another program writes and reads them, for the end-to-end tests.

  openpyxl-sheets.py write OUT.xlsx   sheets as JSON on stdin: [{"name": ..., "rows": [[...], ...], "merges": ["E1:F1"]}]
  openpyxl-sheets.py read FILE.xlsx   prints the sheet names and each data validation as JSON

openpyxl refuses a workbook that breaks the format (an attribute value outside
its list), which is the point of reading with it.
"""
import json
import sys

import openpyxl


def write(path):
    workbook = openpyxl.Workbook()
    workbook.remove(workbook.active)
    for sheet in json.load(sys.stdin):
        worksheet = workbook.create_sheet(sheet["name"])
        for row in sheet["rows"]:
            worksheet.append(row)
        for cells in sheet.get("merges", []):
            worksheet.merge_cells(cells)
    workbook.save(path)


def read(path):
    workbook = openpyxl.load_workbook(path)
    validations = [
        {"sheet": worksheet.title, "ranges": str(rule.sqref), "type": rule.type, "errorStyle": rule.errorStyle, "formula": rule.formula1}
        for worksheet in workbook.worksheets
        for rule in worksheet.data_validations.dataValidation
    ]
    json.dump({"sheets": workbook.sheetnames, "validations": validations}, sys.stdout, ensure_ascii=False)


if __name__ == "__main__":
    {"write": write, "read": read}[sys.argv[1]](sys.argv[2])
