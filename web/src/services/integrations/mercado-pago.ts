// The BFF's Mercado Pago calls. Reads are retried by the integrations' rule;
// writes, deletes and the terminal change are sent once.
// Every answer carries its value under `data`.

import { useQuery, useQueryClient } from '@tanstack/react-query';
import { BffClient } from '@/services/bff-client';
import { withRetries } from '@/services/integrations/bff-failure';
import { checkedList } from '@/services/list-answer';
import { dataOf, mercadoPagoStatusKey } from '@/services/integrations/integration-status';
import { refreshSignedInUser } from '@/services/session/fetch-user';

export const mercadoPagoAccountsKey = ['mp', 'accounts'] as const;

export type MpAccount = { userId: number; alias?: string | null; businessName?: string | null; isLiveMode?: boolean; connectedAt: string; expiresAt?: string | null; [key: string]: unknown };
export type MpBranch = { id: string; name: string; address?: string | null; mpUserId: number; mpStoreId: string; externalId: string };
export type MpRegister = { id: string; storeId: string; name: string; pointTerminalId: string | null; mpQrImage: string | null };
export type SellerBranch = { mpStoreId: string; name: string; address?: string | null; streetName?: string | null; streetNumber?: string | null; city?: string | null; state?: string | null; latitude?: number | null; longitude?: number | null; linkedStoreId: string | null };
export type SellerRegister = { mpPosId: string; name: string; category?: number | null; fixedAmount?: boolean | null; linkedWarehouseId: string | null };

const base = '/api/v1/integrations';
const read = async <T,>(url: string): Promise<T> => dataOf(await withRetries(() => BffClient.get<{ data?: T }>({ url }))) as T;
// A write goes once: after a 5xx or a dropped connection it may have been carried out.
const write = async <T,>(url: string, body: unknown): Promise<T> => dataOf(await BffClient.post<{ data?: T }>({ url, body })) as T;
// A list answered as anything but a list fails its read (shown with its error and retry); odd entries are skipped.
const readList = async <T,>(url: string): Promise<T[]> => checkedList<T>(await read<unknown>(url));

export const mpApi = {
  accounts: () => readList<MpAccount>(`${base}/oauth/accounts`),
  authUrl: async (variables: { businessName: string; alias?: string }) => {
    const answer = await write<{ authUrl?: string }>(`${base}/oauth/auth-url`, variables);
    if (!answer?.authUrl) throw new Error('Ocurrió un error al generar la URL de autorización');
    return answer.authUrl;
  },
  disconnect: (userId: number) => BffClient.delete({ url: `${base}/oauth/accounts/${encodeURIComponent(userId)}` }),
  branches: () => readList<MpBranch>(`${base}/payment/stores`),
  sellerBranches: (mpUserId: number) => readList<SellerBranch>(`${base}/payment/mp-stores?mpUserId=${encodeURIComponent(mpUserId)}`),
  createBranch: (body: Record<string, unknown>) => write<{ id: string }>(`${base}/payment/stores`, body),
  importBranch: (body: Record<string, unknown>) => write<{ id: string }>(`${base}/payment/import-mp-store`, body),
  deleteBranch: (storeId: string) => BffClient.delete({ url: `${base}/payment/stores/${encodeURIComponent(storeId)}` }),
  registers: (storeId: string) => readList<MpRegister>(`${base}/payment/pos/${encodeURIComponent(storeId)}`),
  sellerRegisters: (mpUserId: number, mpStoreId: string) =>
    readList<SellerRegister>(`${base}/payment/mp-pos?mpUserId=${encodeURIComponent(mpUserId)}&mpStoreId=${encodeURIComponent(mpStoreId)}`),
  createRegister: (body: Record<string, unknown>) => write<{ id: string }>(`${base}/payment/pos`, body),
  importRegister: (body: Record<string, unknown>) => write<{ id: string }>(`${base}/payment/import-mp-pos`, body),
  deleteRegister: (storeId: string, posId: string) => BffClient.delete({ url: `${base}/payment/pos/${encodeURIComponent(storeId)}/${encodeURIComponent(posId)}` }),
  setTerminal: (storeId: string, posId: string, pointTerminalId: string) =>
    BffClient.patch({ url: `${base}/payment/pos/${encodeURIComponent(storeId)}/${encodeURIComponent(posId)}/point-terminal`, body: { pointTerminalId } }),
};

export const mpKeys = {
  accounts: mercadoPagoAccountsKey,
  branches: ['mp', 'stores'] as const,
  sellerBranches: (mpUserId: number | undefined) => ['mp', 'mp-stores', mpUserId] as const,
  registers: (storeId: string) => ['mp', 'pos', storeId] as const,
  sellerRegisters: (mpUserId: number, mpStoreId: string) => ['mp', 'mp-pos', mpUserId, mpStoreId] as const,
};

const thirty = 30_000;

export const useMpAccounts = () => useQuery({ queryKey: mpKeys.accounts, queryFn: mpApi.accounts, staleTime: thirty, retry: false });
export const useMpBranches = (enabled = true) => useQuery({ queryKey: mpKeys.branches, queryFn: mpApi.branches, staleTime: thirty, retry: false, enabled });
export const useMpRegisters = (storeId: string) => useQuery({ queryKey: mpKeys.registers(storeId), queryFn: () => mpApi.registers(storeId), staleTime: thirty, retry: false });
export const useSellerBranches = (mpUserId: number | undefined) =>
  useQuery({ queryKey: mpKeys.sellerBranches(mpUserId), queryFn: () => mpApi.sellerBranches(mpUserId!), staleTime: thirty, retry: false, enabled: mpUserId !== undefined });
export const useSellerRegisters = (mpUserId: number, mpStoreId: string) =>
  useQuery({ queryKey: mpKeys.sellerRegisters(mpUserId, mpStoreId), queryFn: () => mpApi.sellerRegisters(mpUserId, mpStoreId), staleTime: thirty, retry: false });

/** After a change: the lists it touched, and the signed-in user (a failure there is only logged). */
export function useAfterChange() {
  const queryClient = useQueryClient();
  return async (keys: readonly (readonly unknown[])[]) => {
    await Promise.all(keys.map((queryKey) => queryClient.invalidateQueries({ queryKey })));
    await refreshSignedInUser().catch((error) => console.error('Failed to refresh /me', error));
  };
}

export const statusKeys = [mpKeys.accounts, mercadoPagoStatusKey] as const;
