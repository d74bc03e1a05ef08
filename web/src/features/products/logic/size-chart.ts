// The size chart editor's steps: a table of headers and rows of texts.

import type { SizeChart } from '@/services/catalog/product-record';

export const emptySizeChart: SizeChart = { headers: [], rows: [] };

export function createdSizeChart(): SizeChart {
  return { headers: ['Medida', 'S', 'M', 'L', 'XL'], rows: ['Pecho (cm)', 'Cintura (cm)', 'Largo (cm)'].map((name) => [name, '', '', '', '']) };
}

/** " Columna": "Talle {n}", n being the header count before it. */
export function withColumn(chart: SizeChart): SizeChart {
  return { headers: [...chart.headers, `Talle ${chart.headers.length}`], rows: chart.rows.map((row) => [...row, '']) };
}

export function withRow(chart: SizeChart): SizeChart {
  return { ...chart, rows: [...chart.rows, Array.from({ length: Math.max(1, chart.headers.length) }, () => '')] };
}

export function withoutColumn(chart: SizeChart, index: number): SizeChart {
  return { headers: chart.headers.filter((_, at) => at !== index), rows: chart.rows.map((row) => row.filter((_, at) => at !== index)) };
}

export function withoutRow(chart: SizeChart, index: number): SizeChart {
  return { ...chart, rows: chart.rows.filter((_, at) => at !== index) };
}

export function withHeader(chart: SizeChart, index: number, text: string): SizeChart {
  return { ...chart, headers: chart.headers.map((header, at) => (at === index ? text : header)) };
}

export function withCell(chart: SizeChart, row: number, column: number, text: string): SizeChart {
  return { ...chart, rows: chart.rows.map((cells, at) => (at === row ? cells.map((cell, col) => (col === column ? text : cell)) : cells)) };
}
