// Test fixtures: an .xlsx made of the sheet XML a test writes by hand, so a
// test can hold exactly what a given program saves (a shared-string formula
// result, an empty <v>, a sheet name past 31 characters). Stored entries, no
// compression: a zip any reader takes.

export type RawSheet = { name: string; cells: string };

const crcTable = Array.from({ length: 256 }, (_, index) => {
  let value = index;
  for (let bit = 0; bit < 8; bit++) value = value & 1 ? 0xedb88320 ^ (value >>> 1) : value >>> 1;
  return value >>> 0;
});

function crc32(bytes: Uint8Array): number {
  let crc = 0xffffffff;
  for (const byte of bytes) crc = crcTable[(crc ^ byte) & 0xff] ^ (crc >>> 8);
  return (crc ^ 0xffffffff) >>> 0;
}

/** `zip64`: the directory's place and every entry's sizes and place in zip64 records, as some streaming writers mark any file. */
function zip(files: Record<string, string>, zip64 = false): Uint8Array {
  const encoder = new TextEncoder();
  const locals: Uint8Array[] = [];
  const directory: Uint8Array[] = [];
  let offset = 0;
  for (const [name, text] of Object.entries(files)) {
    const nameBytes = encoder.encode(name);
    const data = encoder.encode(text);
    const crc = crc32(data);
    const local = new DataView(new ArrayBuffer(30 + nameBytes.length));
    local.setUint32(0, 0x04034b50, true);
    local.setUint16(4, 20, true);
    local.setUint32(14, crc, true);
    local.setUint32(18, data.length, true);
    local.setUint32(22, data.length, true);
    local.setUint16(26, nameBytes.length, true);
    new Uint8Array(local.buffer).set(nameBytes, 30);
    const extra = zip64 ? 28 : 0;
    const entry = new DataView(new ArrayBuffer(46 + nameBytes.length + extra));
    entry.setUint32(0, 0x02014b50, true);
    entry.setUint16(4, zip64 ? 45 : 20, true);
    entry.setUint16(6, zip64 ? 45 : 20, true);
    entry.setUint32(16, crc, true);
    entry.setUint32(20, zip64 ? 0xffffffff : data.length, true);
    entry.setUint32(24, zip64 ? 0xffffffff : data.length, true);
    entry.setUint16(28, nameBytes.length, true);
    entry.setUint16(30, extra, true);
    entry.setUint32(42, zip64 ? 0xffffffff : offset, true);
    new Uint8Array(entry.buffer).set(nameBytes, 46);
    if (zip64) {
      const at = 46 + nameBytes.length;
      entry.setUint16(at, 0x0001, true);
      entry.setUint16(at + 2, 24, true);
      entry.setBigUint64(at + 4, BigInt(data.length), true);
      entry.setBigUint64(at + 12, BigInt(data.length), true);
      entry.setBigUint64(at + 20, BigInt(offset), true);
    }
    locals.push(new Uint8Array(local.buffer), data);
    directory.push(new Uint8Array(entry.buffer));
    offset += 30 + nameBytes.length + data.length;
  }
  const directorySize = directory.reduce((sum, part) => sum + part.length, 0);
  const trailer: Uint8Array[] = [];
  if (zip64) {
    const record = new DataView(new ArrayBuffer(56 + 20));
    record.setUint32(0, 0x06064b50, true);
    record.setBigUint64(4, 44n, true);
    record.setUint16(12, 45, true);
    record.setUint16(14, 45, true);
    record.setBigUint64(24, BigInt(directory.length), true);
    record.setBigUint64(32, BigInt(directory.length), true);
    record.setBigUint64(40, BigInt(directorySize), true);
    record.setBigUint64(48, BigInt(offset), true);
    // The locator: where the zip64 record starts.
    record.setUint32(56, 0x07064b50, true);
    record.setBigUint64(64, BigInt(offset + directorySize), true);
    record.setUint32(72, 1, true);
    trailer.push(new Uint8Array(record.buffer));
  }
  const end = new DataView(new ArrayBuffer(22));
  end.setUint32(0, 0x06054b50, true);
  end.setUint16(8, zip64 ? 0xffff : directory.length, true);
  end.setUint16(10, zip64 ? 0xffff : directory.length, true);
  end.setUint32(12, zip64 ? 0xffffffff : directorySize, true);
  end.setUint32(16, zip64 ? 0xffffffff : offset, true);
  const parts = [...locals, ...directory, ...trailer, new Uint8Array(end.buffer)];
  const whole = new Uint8Array(parts.reduce((sum, part) => sum + part.length, 0));
  let at = 0;
  for (const part of parts) {
    whole.set(part, at);
    at += part.length;
  }
  return whole;
}

const escape = (text: string) => text.replaceAll('&', '&amp;').replaceAll('<', '&lt;').replaceAll('"', '&quot;');
const main = 'http://schemas.openxmlformats.org/spreadsheetml/2006/main';
const relationships = 'http://schemas.openxmlformats.org/officeDocument/2006/relationships';

/**
 * A workbook of the given sheets (each its <sheetData> inner XML) and shared
 * strings, zip64-marked with `zip64`. Cell style 1 is Excel's short date (format 14); styles 2 on are the
 * `dateFormats` given, in order. `calculation` is the workbook's <calcPr>
 * attributes (xlsxwriter writes `fullCalcOnLoad="1"`).
 */
export function rawXlsx(sheets: RawSheet[], options: { sharedStrings?: string[]; dateFormats?: string[]; calculation?: string; zip64?: boolean } = {}): File {
  const formats = options.dateFormats ?? [];
  const numberFormats = formats.length > 0 ? `<numFmts count="${formats.length}">${formats.map((code, index) => `<numFmt numFmtId="${164 + index}" formatCode="${escape(code)}"/>`).join('')}</numFmts>` : '';
  const formatStyles = formats.map((_, index) => `<xf numFmtId="${164 + index}" applyNumberFormat="1"/>`).join('');
  const calculation = options.calculation === undefined ? '' : `<calcPr ${options.calculation}/>`;
  const files: Record<string, string> = {
    '[Content_Types].xml': `<?xml version="1.0" encoding="UTF-8"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"><Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/><Default Extension="xml" ContentType="application/xml"/><Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>${sheets.map((_, index) => `<Override PartName="/xl/worksheets/sheet${index + 1}.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>`).join('')}<Override PartName="/xl/sharedStrings.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml"/><Override PartName="/xl/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml"/></Types>`,
    '_rels/.rels': `<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="${relationships}/officeDocument" Target="xl/workbook.xml"/></Relationships>`,
    'xl/workbook.xml': `<?xml version="1.0" encoding="UTF-8"?><workbook xmlns="${main}" xmlns:r="${relationships}"><sheets>${sheets.map((sheet, index) => `<sheet name="${escape(sheet.name)}" sheetId="${index + 1}" r:id="rId${index + 1}"/>`).join('')}</sheets>${calculation}</workbook>`,
    'xl/_rels/workbook.xml.rels': `<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">${sheets.map((_, index) => `<Relationship Id="rId${index + 1}" Type="${relationships}/worksheet" Target="worksheets/sheet${index + 1}.xml"/>`).join('')}<Relationship Id="rIdS" Type="${relationships}/sharedStrings" Target="sharedStrings.xml"/><Relationship Id="rIdT" Type="${relationships}/styles" Target="styles.xml"/></Relationships>`,
    'xl/sharedStrings.xml': `<?xml version="1.0" encoding="UTF-8"?><sst xmlns="${main}">${(options.sharedStrings ?? []).map((text) => `<si><t>${escape(text)}</t></si>`).join('')}</sst>`,
    // Style 1 is a date (numFmtId 14), as a date cell is saved.
    'xl/styles.xml': `<?xml version="1.0" encoding="UTF-8"?><styleSheet xmlns="${main}">${numberFormats}<fonts count="1"><font/></fonts><fills count="1"><fill/></fills><borders count="1"><border/></borders><cellStyleXfs count="1"><xf/></cellStyleXfs><cellXfs count="${2 + formats.length}"><xf numFmtId="0"/><xf numFmtId="14" applyNumberFormat="1"/>${formatStyles}</cellXfs></styleSheet>`,
  };
  sheets.forEach((sheet, index) => {
    files[`xl/worksheets/sheet${index + 1}.xml`] = `<?xml version="1.0" encoding="UTF-8"?><worksheet xmlns="${main}"><sheetData>${sheet.cells}</sheetData></worksheet>`;
  });
  const bytes = zip(files, options.zip64);
  return new File([bytes.buffer as ArrayBuffer], 'planilla.xlsx');
}
