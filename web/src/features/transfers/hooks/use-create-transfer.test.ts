import { coreApiClient } from '@/services/core-api-client';
import { createTransfer } from './use-create-transfer';

vi.mock('@/services/core-api-client', async (original) => ({
  ...(await original<typeof import('@/services/core-api-client')>()),
  coreApiClient: { post: vi.fn() },
}));

const body = { businessId: 'biz-1', requestedBy: { id: 'u', name: 'Pablo Ríos', avatar: null }, warehouseRequestId: 'wh-palermo', warehouseDispatchId: 'wh-centro', products: [{ productId: 'p', inventoryId: 'i', quantity: 10 }] };

describe('creating a transfer', () => {
  it('follows the transfer the answer names, and nothing when it names none', async () => {
    vi.mocked(coreApiClient.post).mockResolvedValueOnce({ data: { isFailure: false, data: { transferId: 'tr-9', id: 'tr-9' } }, status: 201 } as never);
    await expect(createTransfer(body)).resolves.toEqual({ correlationIds: ['tr-9'] });
    expect(vi.mocked(coreApiClient.post).mock.calls[0]).toEqual(['/inventory/transfer', body]);
    vi.mocked(coreApiClient.post).mockResolvedValueOnce({ data: { isFailure: false }, status: 201 } as never);
    await expect(createTransfer(body)).resolves.toEqual({ correlationIds: [] });
  });

  it('counts an answer with isFailure as a failed creation', async () => {
    vi.mocked(coreApiClient.post).mockResolvedValueOnce({ data: { isFailure: true, error: 'Warehouse not found' }, status: 200 } as never);
    await expect(createTransfer(body)).rejects.toThrow();
  });
});
