// Prints an HTML receipt through the browser's print dialog, from a hidden
// frame as wide as the paper so the layout is the one printed.
import { useCallback } from 'react';

const PRINT_DELAY_MS = 250;
const REMOVE_DELAY_MS = 1000;

export function printHtmlInFrame(html: string): void {
  const frame = document.createElement('iframe');
  frame.setAttribute('aria-hidden', 'true');
  frame.style.position = 'absolute';
  frame.style.top = '-10000px';
  frame.style.left = '-10000px';
  frame.style.width = '80mm';
  frame.style.height = 'auto';
  document.body.appendChild(frame);

  const doc = frame.contentDocument ?? frame.contentWindow?.document;
  if (!doc) {
    frame.remove();
    return;
  }
  let printed = false;
  frame.addEventListener('load', () => {
    if (printed) return;
    printed = true;
    setTimeout(() => {
      frame.contentWindow?.print();
      setTimeout(() => frame.remove(), REMOVE_DELAY_MS);
    }, PRINT_DELAY_MS);
  });
  doc.open();
  doc.write(html);
  doc.close();
}

export function useBrowserTicketPrint() {
  const printTicket = useCallback((html: string) => printHtmlInFrame(html), []);
  return { printTicket };
}
