// @vitest-environment jsdom
import { renderHook } from '@testing-library/react';
import { createElement, type ReactNode } from 'react';
import { MemoryRouter } from 'react-router';
import { create } from 'zustand';
import { createJSONStorage, persist } from 'zustand/middleware';
import { fakeSettingsModule, settings } from '@/test/fake-settings';
import { useSignOut } from '@/app/layout/sign-out';
import { invoke } from '@/platform/bridge';
import { forceLogout } from '@/services/session/renewing-command';
import { keepDraft, keptDraft } from '@/lib/stores/kept-drafts';
import { ownerScopedStorage } from '@/lib/stores/owner-scoped-storage';
import { forgetOnSignOut } from '@/lib/stores/session-scoped';
import { useAuthStore, type NotificationMessage, type User } from '@/services/session/auth-store';
import { renewalCount, renewedToken } from '@/services/session/token-renewal';

vi.mock('@/platform/bridge', () => ({ invoke: vi.fn() }));
vi.mock('@/platform/settings-store', () => fakeSettingsModule);

const laura = { id: 'usr-owner', businessId: 'biz-almacen', type: 'owner', paths: [], assignedWarehouses: [] } as User;
const rosa = { ...laura, id: 'usr-mayorista', businessId: 'biz-arcor' } as User;

// A picker's choice (memory only) and a draft kept per owner, as the screens hold them.
const picker = forgetOnSignOut('test picker', create<{ supplierId: string | null }>()(() => ({ supplierId: null })));
const upload = forgetOnSignOut(
  'test upload',
  create<{ rows: string[] }>()(persist(() => ({ rows: [] as string[] }), { name: 'test-upload', storage: createJSONStorage(() => ownerScopedStorage) })),
);

const wrapper = ({ children }: { children: ReactNode }) => createElement(MemoryRouter, null, children);

const roads: [string, () => Promise<unknown>][] = [
  ['"Salir"', () => renderHook(() => useSignOut(), { wrapper }).result.current()],
  ['a forced sign-out', () => forceLogout(() => {})],
  ['a refused renewal', () => renewedToken(renewalCount()).catch(() => undefined)],
];

describe('the end of a session', () => {
  beforeEach(() => {
    localStorage.clear();
    settings.clear();
    for (const [key, value] of Object.entries({ token: 't', refreshToken: 'r', businessId: 'biz-almacen', user: laura })) settings.set(key, value);
    vi.mocked(invoke).mockResolvedValue({ error: { message: 'HTTP API error: HTTP 401 — Token de autorización no válido', kind: 'http_status', status: 401 }, result: null });
    vi.spyOn(console, 'log').mockImplementation(() => {});
    vi.spyOn(console, 'error').mockImplementation(() => {});
    useAuthStore.setState({ user: laura, messages: [{ notificationId: 'n1', notification: { type: 'order.created' } } as NotificationMessage] });
    picker.setState({ supplierId: 'sup-norte' });
    upload.setState({ rows: ['Yerba 1 kg'] });
    keepDraft('purchase', JSON.stringify({ items: ['Yerba 1 kg'] }));
  });

  it.each(roads)('%s forgets the business and keeps the drafts for their owner alone', async (_road, end) => {
    await end();
    expect(useAuthStore.getState()).toMatchObject({ user: null, messages: [] });
    expect(picker.getState().supplierId).toBeNull();
    expect(upload.getState().rows).toEqual([]);
    expect(settings.has('token')).toBe(false);

    useAuthStore.getState().loginSuccess(rosa);
    await upload.persist.rehydrate();
    expect(keptDraft('purchase')).toBeNull();
    expect(upload.getState().rows).toEqual([]);

    useAuthStore.setState({ user: null });
    useAuthStore.getState().loginSuccess(laura);
    await upload.persist.rehydrate();
    expect(keptDraft('purchase')).toEqual({ items: ['Yerba 1 kg'] });
    expect(upload.getState().rows).toEqual(['Yerba 1 kg']);
  });
});
