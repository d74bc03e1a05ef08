// @vitest-environment jsdom
import { fakeSettingsModule, settings } from '@/test/fake-settings';
import { invoke } from './bridge';
import { ok, signedInQuietly } from '@/test/command-answers';
import { invokeCommand } from './invoke-command';

vi.mock('./bridge', () => ({ invoke: vi.fn() }));
vi.mock('./settings-store', () => fakeSettingsModule);

describe('invokeCommand', () => {
  beforeEach(signedInQuietly);

  it('returns the same answer as data without navigation', async () => {
    ok({ error: { code: 'UNAUTHORIZED' } });
    await expect(invokeCommand('mark_all_read')).resolves.toEqual({ error: { code: 'UNAUTHORIZED' } });
    expect(settings.get('token')).toBe('t-1');
  });

  it('passes a bridge rejection on unchanged', async () => {
    vi.mocked(invoke).mockRejectedValueOnce('Command nosuch not found');
    await expect(invokeCommand('nosuch')).rejects.toBe('Command nosuch not found');
  });
});
