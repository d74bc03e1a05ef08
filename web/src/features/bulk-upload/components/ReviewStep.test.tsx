import { QueryClient, QueryClientProvider } from '@tanstack/react-query';
import { fireEvent, render, screen, within } from '@testing-library/react';
import { MemoryRouter } from 'react-router';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { rangeOf, type Cell, type NumberConvention } from '../logic/cell-types';
import { fileWarnings } from '../logic/validate-bulk-dto';
import { parseSheets } from '../logic/parse-bulk-excel';
import { useBulkUploadStore, emptyValidateResponse } from '../stores/bulk-upload-store';
import { ReviewStep } from './ReviewStep';

const catalog = {
  brands: [{ id: 'b1', name: 'Arcor' }],
  suppliers: [{ id: 's1', email: 'ventas@distrinorte.com.ar', name: 'Distrinorte' }],
  categories: [
    { id: 'c1', breadcrumb: 'Almacén', slugPath: 'almacen' },
    { id: 'c2', breadcrumb: 'Almacén > Golosinas', slugPath: 'almacen/golosinas' },
  ],
};

vi.mock('../hooks/use-bulk-data', async (original) => ({
  ...(await original<typeof import('../hooks/use-bulk-data')>()),
  useBulkTemplateData: () => ({ catalog, isLoading: false, isError: false, retry: () => undefined }),
  useImportCalls: () => ({ postCore: vi.fn(), createProducts: vi.fn() }),
}));

const header = ['Título', 'Marca', 'Categoría', 'Email Proveedor', 'Peso (kg)'];
const example = ['BORRAR ESTA FILA — Martillo', '', '', '', 0.5];
const good: Cell[] = ['Turrón de maní', 'Arcor', 'Almacén > Golosinas', 'ventas@distrinorte.com.ar', '0,2'];
const bad = (column: number, value: Cell): Cell[] => good.map((cell, at) => (at === column ? value : cell)).with(0, 'Chicle de menta');

/** The draft the analysis leaves for a sheet: its rows read as the file holds them. */
function reviewSheet(rows: Cell[][], numbers?: NumberConvention, merges?: string[], headers: Cell[] = header) {
  const parsed = parseSheets([{ name: 'Productos', rows: [headers, example, ...rows], numbers, merges: merges?.map((range) => rangeOf(range)!) }]);
  const warnings = fileWarnings(parsed);
  useBulkUploadStore.getState().set({ wizardStep: 'P3', parsedFilename: 'catalogo.xlsx', parsedDTO: parsed.dto, validateResponse: emptyValidateResponse(true, [], warnings) });
  const client = new QueryClient({ defaultOptions: { queries: { retry: false } } });
  render(
    <QueryClientProvider client={client}>
      <MemoryRouter>
        <ReviewStep />
      </MemoryRouter>
    </QueryClientProvider>,
  );
}

const importButton = () => screen.getByRole('button', { name: /^Importar todo/ });

describe('the review of a sheet with a bad value', () => {
  beforeEach(() => useBulkUploadStore.getState().reset());

  it.each([
    ['a weight that is no number', bad(4, 'abc'), 'Productos, fila 4, weight: se esperaba número >= 0 y se recibió "abc".', /^Peso/, '0,05'],
    ['a negative weight', bad(4, '-1'), 'Productos, fila 4, weight: se esperaba número >= 0 y se recibió "-1".', /^Peso/, '1,38'],
    ['an e-mail without its domain', bad(3, 'ventas@distrinorte'), 'Productos, fila 4: "ventas@distrinorte" no es un email válido.', /^Email Proveedor \*/, 'ventas@distrinorte.com.ar'],
    ['a level holding ">"', bad(2, 'Golosinas>Chicles'), 'Productos, fila 4, category: el nombre "Golosinas>Chicles" no puede contener el carácter ">".', /^Categoría/, 'Almacén > Golosinas'],
    ['a missing brand', bad(1, ''), 'Productos, fila 4: el campo "brand" es obligatorio.', /^Marca/, 'Arcor'],
    ['a repeated row', good, 'Productos, filas 3 y 4: combinación título + marca + categoría duplicada en el archivo.', /^Título/, 'Turrón de maní 2'],
  ])('%s keeps its error and the import held until the cell is mended', (_, row, message, label, mended) => {
    reviewSheet([good, row]);
    expect(screen.getByRole('heading', { name: 'Hay errores que corregir' })).toBeInTheDocument();
    expect(screen.getByText('1 errores')).toBeInTheDocument();
    expect(screen.getByText('Corregí los 1 errores antes de importar')).toBeInTheDocument();
    expect(importButton()).toBeDisabled();
    const card = screen.getByText(message).closest('article') as HTMLElement;
    expect(within(card).getByText(/^Fila 4 ·/)).toBeInTheDocument();

    fireEvent.change(within(card).getByLabelText(label), { target: { value: mended } });
    expect(screen.queryByText(message)).toBeNull();
    expect(screen.getByRole('heading', { name: 'Listo para importar' })).toBeInTheDocument();
    expect(screen.getByText('2 listos')).toBeInTheDocument();
    expect(importButton()).toBeEnabled();
  });

  it('says which columns a header over merged cells leaves unread, and imports the rest', () => {
    reviewSheet([good], undefined, ['D1:E1']);
    const notes = screen.getByRole('list', { name: 'Avisos del archivo' });
    expect(notes).toHaveTextContent('el encabezado "Email Proveedor" ocupa las celdas unidas D1:E1. Se lee como la columna D, y la columna E queda sin leer.');
    expect(screen.getByRole('heading', { name: 'Listo para importar' })).toBeInTheDocument();
    expect(useBulkUploadStore.getState().parsedDTO?.products[0].weight).toBeUndefined();
  });

  it('says which column a second header of the same field leaves unread, and reads the first', () => {
    reviewSheet([[...good, '9']], undefined, undefined, [...header, 'Peso']);
    const notes = screen.getByRole('list', { name: 'Avisos del archivo' });
    expect(notes).toHaveTextContent('los encabezados "Peso (kg)" (columna E) y "Peso" (columna F) corresponden al mismo campo, "Peso (kg)". Se lee la columna E, y la columna F queda sin leer.');
    expect(useBulkUploadStore.getState().parsedDTO?.products[0].weight).toBe(0.2);
  });

  it('draws only the cards in view of a file at the limit', () => {
    reviewSheet(Array.from({ length: 2000 }, (_, at) => good.with(0, `Turrón ${at + 1}`)));
    expect(screen.getByRole('heading', { name: 'Listo para importar' })).toBeInTheDocument();
    expect(document.querySelectorAll('article[data-row]').length).toBeLessThan(60);
    expect(screen.getByText('Mostrando 2000 productos.')).toBeInTheDocument();
  });

  it('says there is nothing to import for the untouched template', () => {
    reviewSheet([]);
    expect(screen.getByRole('heading', { name: 'No hay productos para importar' })).toBeInTheDocument();
    expect(screen.getByText('El archivo no tiene filas de productos: completá la hoja "Productos" y volvé a subirlo.')).toBeInTheDocument();
    expect(importButton()).toBeDisabled();
  });
});

describe('the measures of a card', () => {
  beforeEach(() => useBulkUploadStore.getState().reset());
  const weightOf = (row: number) => within(document.querySelector(`article[data-row="${row}"]`) as HTMLElement).getByLabelText(/^Peso/) as HTMLInputElement;

  it('are written as the page writes numbers, so 1234 and 1,234 never look alike', () => {
    reviewSheet([good.with(4, 1234), bad(4, 1.234), bad(4, '0,2').with(0, 'Chupetín')]);
    fireEvent.click(screen.getByText('Turrón de maní'));
    fireEvent.click(screen.getByText('Chicle de menta'));
    expect([weightOf(3).value, weightOf(4).value]).toEqual(['1234', '1,234']);

    // What is typed is written back so on leaving the field: "2.5" shows as what is imported.
    fireEvent.change(weightOf(3), { target: { value: '2.5' } });
    fireEvent.blur(weightOf(3));
    expect(weightOf(3).value).toBe('2,5');
    expect(useBulkUploadStore.getState().parsedDTO?.products[0].weight).toBe(2.5);
  });

  it('hold a CSV number that reads two ways as an error naming both, until it is written', () => {
    reviewSheet([good.with(4, '1.234'), bad(4, '1234')], 'unknown');
    const message = 'Productos, fila 3, weight: "1.234" puede ser 1234 o 1,234 y el archivo no indica cuál. Escribí el valor en su campo, o guardá el archivo sin separador de miles y volvé a subirlo.';
    expect(screen.getByText(message)).toBeInTheDocument();
    expect(importButton()).toBeDisabled();
    // The card shows what the file wrote, not a guess.
    expect(weightOf(3).value).toBe('1.234');

    fireEvent.change(weightOf(3), { target: { value: '1234' } });
    expect(screen.queryByText(message)).toBeNull();
    expect(importButton()).toBeEnabled();
    expect(useBulkUploadStore.getState().parsedDTO?.products[0].weight).toBe(1234);
  });
});
