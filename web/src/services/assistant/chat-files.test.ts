import { afterEach, describe, expect, it, vi } from 'vitest';
import { StalledCall } from '@/lib/call-limit';
import { generatedFileBytes } from './chat-files';

vi.mock('@/platform/settings-store', () => ({ readSettingText: async () => 'tok' }));
vi.mock('./chat-client', () => ({ chatCredentials: vi.fn(async () => ({ baseUrl: 'http://127.0.0.1:9', token: 'tok', businessId: 'biz' })) }));

const bytes = (text: string) => new Response(new TextEncoder().encode(text));

describe('a generated file', () => {
  afterEach(() => vi.unstubAllGlobals());

  it.each([
    ['the own endpoint answers', [bytes('own')], 'own', 1],
    ['the own endpoint refuses', [new Response('no', { status: 404 }), bytes('public')], 'public', 2],
    ['the own endpoint cannot be reached', [new TypeError('Load failed'), bytes('public')], 'public', 2],
  ])('comes from its conversation first, else from its downloadUrl without credentials: %s', async (_, answers, text, calls) => {
    const fetch = vi.fn();
    for (const answer of answers) (answer instanceof Error ? fetch.mockRejectedValueOnce(answer) : fetch.mockResolvedValueOnce(answer));
    vi.stubGlobal('fetch', fetch);
    const got = await generatedFileBytes('conv 1', { fileId: 'f/1', downloadUrl: 'https://files.example/f1' });
    expect(new TextDecoder().decode(got)).toBe(text);
    expect(fetch).toHaveBeenCalledTimes(calls);
    expect(fetch.mock.calls[0][0]).toMatch(/\/api\/conversations\/conv%201\/files\/f%2F1$/);
    if (calls === 2) {
      const [url, init] = fetch.mock.calls[1];
      expect([url, init.credentials, init.headers]).toEqual(['https://files.example/f1', 'omit', undefined]);
    }
  });

  it('fails at the limit when its conversation\'s endpoint falls silent, without waiting a second limit on the downloadUrl', async () => {
    vi.useFakeTimers();
    try {
      const fetch = vi.fn(() => new Promise<Response>(() => undefined));
      vi.stubGlobal('fetch', fetch);
      const download = generatedFileBytes('conv 1', { fileId: 'f1', downloadUrl: 'https://files.example/f1' });
      const failure = expect(download).rejects.toBeInstanceOf(StalledCall);
      await vi.advanceTimersByTimeAsync(60_000);
      await failure;
      expect(fetch).toHaveBeenCalledTimes(1);
    } finally {
      vi.useRealTimers();
    }
  });

  it('fails when neither way has it', async () => {
    vi.stubGlobal('fetch', vi.fn().mockResolvedValue(new Response('gone', { status: 410 })));
    await expect(generatedFileBytes(null, { downloadUrl: 'https://files.example/f1' })).rejects.toThrow('HTTP 410');
    await expect(generatedFileBytes(null, {})).rejects.toThrow('Sin dirección de descarga');
  });
});
