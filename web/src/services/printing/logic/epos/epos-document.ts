// The elements and the SOAP wrapping of an ePOS-Print document.
import { escapeXml } from './epos-text';

type TextProperties = Partial<Record<'lang' | 'align' | 'dw' | 'dh' | 'em', string>>;

/** An empty `text` element that sets how the following text is printed. */
export function eposProperty(properties: TextProperties): string {
  const attributes = Object.entries(properties)
    .map(([name, value]) => `${name}="${escapeXml(value)}"`)
    .join(' ');
  return `<text ${attributes}/>`;
}

/** One printed line: the escaped text and a line feed. */
export function eposLine(text: string): string {
  return `<text>${escapeXml(text)}&#10;</text>`;
}

export function eposBarcode(data: string, height: number): string {
  return `<barcode type="code128" hri="below" height="${height}" width="2">{B${escapeXml(data)}</barcode>`;
}

export function eposFeed(lines: number): string {
  return `<feed line="${lines}"/>`;
}

export const eposCut = '<cut type="feed"/>';

export const EPOS_NAMESPACE = 'http://www.epson-pos.com/schemas/2011/03/epos-print';
const SOAP_NAMESPACE = 'http://schemas.xmlsoap.org/soap/envelope/';

/** Wraps body elements into the SOAP 1.1 request the printer's service takes. */
export function eposEnvelope(elements: string[]): string {
  return [
    '<?xml version="1.0" encoding="utf-8"?>',
    `<s:Envelope xmlns:s="${SOAP_NAMESPACE}">`,
    '  <s:Body>',
    `    <epos-print xmlns="${EPOS_NAMESPACE}">`,
    ...elements.map((element) => `      ${element}`),
    '    </epos-print>',
    '  </s:Body>',
    '</s:Envelope>',
  ].join('\n');
}
