// The bridge's answers for tests of the data commands (the bridge mocked with vi.fn()),
// with a signed-in store and the commands' console lines kept quiet.
import { invoke } from '@/platform/bridge';
import { settings } from './fake-settings';

export const answer = (envelope: unknown) => vi.mocked(invoke).mockResolvedValueOnce(envelope);
export const ok = (data: unknown) => answer({ error: null, result: { data } });

export function signedInQuietly(): void {
  settings.clear();
  settings.set('token', 't-1');
  vi.spyOn(console, 'log').mockImplementation(() => {});
  vi.spyOn(console, 'error').mockImplementation(() => {});
}
