import { act, renderHook, waitFor } from '@testing-library/react';
import { fakeSettingsModule, settings } from '@/test/fake-settings';
import { useAuthStore, type User } from '../session/auth-store';
import { useNotificationSocket } from './use-notification-socket';

vi.mock('@/platform/settings-store', () => fakeSettingsModule);

class CountingSocket {
  static OPEN = 1;
  static made: CountingSocket[] = [];
  readyState = 0;
  onopen: (() => void) | null = null;
  onclose: (() => void) | null = null;
  onmessage: ((event: { data: string }) => void) | null = null;
  onerror: (() => void) | null = null;
  constructor(readonly url: string) {
    CountingSocket.made.push(this);
  }
  send() {}
  close() {
    this.readyState = 3;
  }
}

describe('useNotificationSocket', () => {
  beforeEach(() => {
    CountingSocket.made = [];
    vi.stubGlobal('WebSocket', CountingSocket);
    vi.spyOn(console, 'log').mockImplementation(() => {});
    settings.set('token', 't1');
    useAuthStore.setState({ user: { id: 'u1', businessId: 'b1' } as User, messages: [] });
  });
  afterEach(() => vi.unstubAllGlobals());

  it('keeps one socket for two bells and hands each message on once', async () => {
    const onNotification = vi.fn();
    const first = renderHook(() => useNotificationSocket({ ready: true, onNotification }));
    const second = renderHook(() => useNotificationSocket({ ready: true, onNotification }));
    await waitFor(() => expect(CountingSocket.made).toHaveLength(1));
    const socket = CountingSocket.made[0];
    act(() => {
      socket.readyState = 1;
      socket.onopen?.();
    });
    expect(first.result.current.status).toBe('Connected');
    expect(second.result.current.status).toBe('Connected');
    const message = { notificationId: 'n1', notification: { type: 'order.created' } };
    act(() => socket.onmessage?.({ data: JSON.stringify(message) }));
    act(() => socket.onmessage?.({ data: JSON.stringify(message) }));
    expect(useAuthStore.getState().messages).toEqual([message]);
    // The desktop step sees every delivery; only the stored list drops a repeat.
    expect(onNotification).toHaveBeenCalledTimes(2);

    first.unmount();
    expect(socket.readyState).toBe(1);
    second.unmount();
    expect(socket.readyState).toBe(3);
    expect(useAuthStore.getState().socket).toBeNull();
  });
});
