import { QueryClient, QueryClientProvider } from '@tanstack/react-query';
import { render, screen } from '@testing-library/react';
import { MemoryRouter } from 'react-router';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { BffClient } from '@/services/bff-client';
import { useBulkUploadStore } from '../stores/bulk-upload-store';
import { ResultStep } from './ResultStep';

vi.mock('@/services/bff-client', () => ({ BffClient: { get: vi.fn() } }));

function renderResult() {
  const client = new QueryClient({ defaultOptions: { queries: { retry: false } } });
  return render(
    <QueryClientProvider client={client}>
      <MemoryRouter>
        <ResultStep />
      </MemoryRouter>
    </QueryClientProvider>,
  );
}

const status = (status: string, products: object, errors: object[] = []) => ({ id: 'bulk-42', status, phases: { products }, errors });

describe('the result step', () => {
  beforeEach(() => useBulkUploadStore.getState().setActiveImport('bulk/42', 'a.xlsx', '2026-12-16T00:00:00.000Z'));

  it.each([
    [status('COMPLETED', { persisted: 4, skipped: 0, failed: 0, total: 4 }), ['Importación completada', '4 productos importados correctamente.']],
    [
      status('COMPLETED_WITH_ERRORS', { persisted: 2, skipped: 1, failed: 1, total: 4 }, [{ identifier: 'Mate', message: 'Productos, fila 3: "Mate" ya existe en el catálogo. Será omitido.' }]),
      ['Importación terminada con errores', '2 productos importados correctamente', '1 productos omitidos (ya existían)', '1 productos fallaron', 'Productos, fila 3: "Mate" ya existe en el catálogo. Será omitido.'],
    ],
    [status('FAILED', { persisted: 0, failed: 4 }, [1, 2, 3, 4].map((n) => ({ identifier: `e${n}`, message: `Falla ${n}` }))), ['La importación falló', 'Falla 1', 'Falla 3', 'bulk-42']],
  ])('shows a %j job', async (answer, texts) => {
    vi.mocked(BffClient.get).mockResolvedValue(answer);
    renderResult();
    for (const text of texts) expect(await screen.findByText(text)).toBeTruthy();
    expect(screen.queryByText('Falla 4')).toBeNull();
    expect(vi.mocked(BffClient.get).mock.lastCall?.[0]).toEqual({ url: '/api/v1/catalog/products/bulk-create/bulk%2F42/status' });
  });

  it('offers to start again when the status cannot be read', async () => {
    vi.mocked(BffClient.get).mockResolvedValue({ unexpected: true });
    renderResult();
    expect(await screen.findByText('No se pudo obtener el resultado de la importación.')).toBeTruthy();
    expect(screen.getByRole('button', { name: 'Volver a empezar' })).toBeTruthy();
  });
});
