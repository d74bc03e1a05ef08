// The frame every page document shares: a whole HTML5 document whose body is
// one column of class "document-general", with the business name and the
// document's heading on top, then the document's own blocks.
//
// The documents are rendered to PDF from a local file by a headless browser,
// so the frame carries a Content-Security-Policy that allows only its own
// inline style: no scripts, frames, images, fonts or any other load, local or
// remote. Whatever a record holds, it cannot pull a file into the PDF. For the
// same reason the font is the installed "Roboto Slab" (fallback serif) rather
// than one fetched while rendering.
import { formatDayTime } from '@/lib/format/dates';
import { escapeHtml } from '@/lib/escape-html';
import { esc } from '../html';

export const DOCUMENT_CSP =
  "default-src 'none'; style-src 'unsafe-inline'; img-src 'none'; font-src 'none'; " +
  "frame-src 'none'; child-src 'none'; object-src 'none'; base-uri 'none'; form-action 'none'";

const BASE_CSS = `
* { margin: 0; padding: 0; box-sizing: border-box; }
html { -webkit-print-color-adjust: exact; print-color-adjust: exact; }
body {
  padding: 30px;
  font-size: 16px;
  font-family: "Roboto Slab", serif;
  font-optical-sizing: auto;
  font-style: normal;
}
.label { font-weight: 600; }
.document-general { display: flex; flex-direction: column; gap: 20px; }
.header { display: flex; justify-content: space-between; align-items: center; }
.header-left { display: flex; flex-direction: column; gap: 5px; }
.nombre-local { font-size: 24px; font-weight: 700; }
.divider { height: 1px; width: 100%; background: #e8e8e8; }
.heavy-rule { height: 2px; width: 100%; background: black; }
.header-cliente { padding: 10px 20px; border-radius: 10px; background: #e6e6e6; }
.column { display: flex; flex-direction: column; gap: 10px; }
.lines { display: flex; flex-direction: column; }
.observaciones { border: 1px solid black; padding: 10px; border-radius: 10px; }
.products-title-secondary { color: #c9c9c9; }
.productos-container { display: flex; flex-direction: column; gap: 20px; }
.table-container { display: flex; flex-direction: column; gap: 10px; }
.titles-header {
  display: grid;
  gap: 10px;
  font-weight: 600;
  border-bottom: 1px solid #e8e8e8;
  padding-bottom: 10px;
}
.product-card { display: grid; gap: 10px; }
.variant { color: #c9c9c9; }
.subtotal-container { width: 100%; display: flex; flex-direction: column; gap: 10px; }
.subtotal-item {
  display: flex;
  justify-content: space-between;
  gap: 10px;
  align-self: flex-end;
  font-size: 14px;
}
.subtotal { font-size: 16px; font-weight: 600; }
.total { font-size: 20px; font-weight: 700; }
.sin-validez {
  display: flex;
  justify-content: center;
  align-items: center;
  text-align: center;
  width: 100%;
  background: #c9c9c9;
  border-radius: 10px;
  padding: 2px 0;
  font-size: 12px;
}
`;

export interface DocumentFrame {
  /** The document's title, as our own constant text. */
  title: string;
  /** Column tracks of the table's header row and rows. */
  tableTracks: string;
  /** Further rules of this document, after the frame's. */
  extraCss?: string;
  /** Further head elements (our own constant markup). */
  extraHead?: string;
  /** The blocks inside "document-general", already escaped. */
  body: string;
}

/** The whole HTML text of a document in the shared frame. */
export function renderDocument(frame: DocumentFrame): string {
  const tracks = `.titles-header, .product-card { grid-template-columns: ${frame.tableTracks}; }`;
  return `<!DOCTYPE html>
<html lang="es">
<head>
<meta charset="UTF-8">
<meta http-equiv="Content-Security-Policy" content="${DOCUMENT_CSP}">
${frame.extraHead ?? ''}<title>${escapeHtml(frame.title)}</title>
<style>${BASE_CSS}${tracks}
${frame.extraCss ?? ''}</style>
</head>
<body>
<div class="document-general">
${frame.body}
</div>
</body>
</html>
`;
}

/** "Label: value" with only the label in weight 600; `value` is already escaped. */
export function labelled(label: string, valueHtml: string): string {
  return `<div><span class="label">${escapeHtml(label)}:</span> ${valueHtml}</div>`;
}

/**
 * The header row: business name and heading on the left; "ID" (when the
 * document has one) and "Fecha", the moment of building, on the right.
 */
export function headerRow(options: {
  businessName: unknown;
  heading: string;
  id?: unknown;
  builtAt: Date;
}): string {
  const id = 'id' in options ? labelled('ID', esc(options.id)) : '';
  return `<div class="header">
<div class="header-left"><div class="nombre-local">${esc(options.businessName)}</div><div>${escapeHtml(options.heading)}</div></div>
<div class="lines">${id}${labelled('Fecha', escapeHtml(formatDayTime(options.builtAt)))}</div>
</div>`;
}

export const DIVIDER = '<div class="divider"></div>';
export const HEAVY_RULE = '<div class="heavy-rule"></div>';

/** One table row (header or item) from cells that are already escaped. */
export function tableRow(className: 'titles-header' | 'product-card', cellsHtml: string[]): string {
  return `<div class="${className}">${cellsHtml.map((cell) => `<div>${cell}</div>`).join('')}</div>`;
}

/**
 * The list of a document's lines: its caption, then the table with its header
 * row and the rows (already built), closed by a heavy rule where the document
 * has one.
 */
export function itemsTable(options: {
  caption: string;
  headers: string[];
  rows: string[];
  closingRule: boolean;
}): string {
  return `<div class="productos-container">
<div class="products-title-secondary">${escapeHtml(options.caption)}</div>
<div class="table-container">
${tableRow('titles-header', options.headers.map(escapeHtml))}
${options.rows.join('\n')}
${options.closingRule ? HEAVY_RULE : ''}
</div>
</div>`;
}

/** A product cell: the title and, under it, "Variante: {combination}" in grey. */
export function productCell(title: unknown, combination: unknown): string {
  return `<div>${esc(title)}</div><div class="variant">Variante: ${esc(combination)}</div>`;
}

/** "street streetNumber, city, state, country"; missing parts are empty text. */
export function addressText(address: {
  street?: unknown;
  streetNumber?: unknown;
  city?: unknown;
  state?: unknown;
  country?: unknown;
}): string {
  return `${esc(address.street)} ${esc(address.streetNumber)}, ${esc(address.city)}, ${esc(address.state)}, ${esc(address.country)}`;
}

/** "Cliente: name lastName" and the identification line of a buyer. */
export function buyerLines(buyer: {
  name?: unknown;
  lastName?: unknown;
  identificationType?: unknown;
  identificationNumber?: unknown;
} | null | undefined): string {
  const fullName = `${esc(buyer?.name)} ${esc(buyer?.lastName)}`.trim();
  const idType = typeof buyer?.identificationType === 'string' ? buyer.identificationType.toUpperCase() : '';
  return `<div class="label">Cliente: ${fullName}</div>
${labelled(idType, esc(buyer?.identificationNumber))}`;
}
