// Heavy libraries are loaded when a screen first needs them, never with the
// page's first script (see docs/performance.md for the budget).

import { lazy, type ComponentType } from 'react';

export const loadWorkbook = () => import('exceljs');
export const loadPdfViewer = () => import('pdfjs-dist');
export const loadCsv = () => import('papaparse');
export const loadMarkdown = () => import('react-markdown');
export const loadMarkdownTables = () => import('remark-gfm');
export const loadCalendar = () => import('react-big-calendar');
export const loadBarcode = () => import('jsbarcode');

/** A screen in its own chunk: `lazyScreen(() => import('@/features/x/XPage'), 'XPage')`. */
export function lazyScreen<M extends Record<string, unknown>>(load: () => Promise<M>, name: keyof M) {
  return lazy(async () => ({ default: (await load())[name] as ComponentType<unknown> }));
}
