import { act, renderHook } from '@testing-library/react';
import { forgetSession } from '@/lib/stores/session-scoped';
import { chatCredentials } from '@/services/assistant/chat-client';
import { useChatToken } from './use-chat-queries';

vi.mock('@/services/assistant/chat-client', () => ({ chatClient: {}, chatCredentials: vi.fn() }));

describe('useChatToken', () => {
  it('starts a chat opened again with the token read before, reads it afresh, and forgets it with the session', async () => {
    vi.mocked(chatCredentials).mockResolvedValue({ baseUrl: '', token: 't-1', businessId: 'b1' });
    const first = renderHook(() => useChatToken());
    expect(first.result.current).toBe('');
    await act(async () => {});
    expect(first.result.current).toBe('t-1');
    first.unmount();

    vi.mocked(chatCredentials).mockResolvedValue({ baseUrl: '', token: 't-2', businessId: 'b1' });
    const again = renderHook(() => useChatToken());
    expect(again.result.current).toBe('t-1');
    await act(async () => {});
    expect(again.result.current).toBe('t-2');
    again.unmount();

    forgetSession();
    expect(renderHook(() => useChatToken()).result.current).toBe('');
  });
});
