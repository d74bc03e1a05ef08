// @vitest-environment jsdom
import { act, renderHook } from '@testing-library/react';
import { forgetSession } from '@/lib/stores/session-scoped';
import { chatCredentials } from '@/services/assistant/chat-client';
import { useChatToken } from './use-chat-queries';

vi.mock('@/services/assistant/chat-client', () => ({ chatClient: {}, chatCredentials: vi.fn() }));

describe('useChatToken', () => {
  it('starts a chat opened again with the token read before, reads it afresh, and forgets it with the session', async () => {
    // A chat opened while the program's token is `token`: what it shows at once, then once read.
    const openChat = async (token: string, shownAtOnce: string) => {
      vi.mocked(chatCredentials).mockResolvedValue({ baseUrl: '', token, businessId: 'b1' });
      const chat = renderHook(() => useChatToken());
      expect(chat.result.current).toBe(shownAtOnce);
      await act(async () => {});
      expect(chat.result.current).toBe(token);
      chat.unmount();
    };
    await openChat('t-1', '');
    await openChat('t-2', 't-1');

    forgetSession();
    expect(renderHook(() => useChatToken()).result.current).toBe('');
  });
});
