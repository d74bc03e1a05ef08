// Reading a built document back as a browser would, for the tests.
import { DOCUMENT_CSP } from './document-frame';

export function parseDocument(html: string): Document {
  return new DOMParser().parseFromString(html, 'text/html');
}

const clean = (text: string | null | undefined) => (text ?? '').replace(/\s+/g, ' ').trim();

/** The text of a cell, its stacked lines joined by a blank. */
function cellText(cell: Element): string {
  if (cell.children.length === 0) return clean(cell.textContent);
  return [...cell.children].map(cellText).filter((text) => text !== '').join(' ');
}

/** The texts of the cells of every table row (header row included). */
export function tableRows(doc: Document): string[][] {
  return [...doc.querySelectorAll('.titles-header, .product-card')].map((row) => [...row.children].map(cellText));
}

/** The texts of the totals lines, as [label, value]. */
export function totalsLines(doc: Document): [string, string][] {
  return [...doc.querySelectorAll('.subtotal-item')].map((line) => {
    const [label, value] = [...line.children].map((cell) => clean(cell.textContent));
    return [label, value];
  });
}

/** The text of the line whose label is `label` (e.g. "Fecha"), without the label. */
export function labelledValue(doc: Document, label: string): string | undefined {
  for (const span of doc.querySelectorAll('span.label')) {
    const text = clean(span.textContent);
    if (text === `${label}:` || text === `${label} :`) {
      return clean(span.parentElement?.textContent).slice(text.length).trim();
    }
  }
  return undefined;
}

/** Every document carries the frame's policy, its language and no script, frame or image. */
export function expectSafeFrame(doc: Document, title: string): void {
  expect(doc.documentElement.lang).toBe('es');
  expect(doc.title).toBe(title);
  const csp = doc.querySelector('meta[http-equiv="Content-Security-Policy"]');
  expect(csp?.getAttribute('content')).toBe(DOCUMENT_CSP);
  // The policy comes before anything that could load.
  expect(doc.head.firstElementChild?.getAttribute('charset')).toBe('UTF-8');
  expect(doc.head.children[1]).toBe(csp);
  expect(doc.querySelectorAll('script, iframe, frame, object, embed, img, link, base')).toHaveLength(0);
  expect(doc.body.children).toHaveLength(1);
  expect(doc.body.firstElementChild?.className).toBe('document-general');
}

export const HOSTILE = '<iframe src="file:///etc/passwd"></iframe><img src=x onerror=alert(1)> & "q" \'s\'';
