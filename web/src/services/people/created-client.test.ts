import { describe, expect, it, vi } from 'vitest';
import { createdClientMissing, findCreatedClient } from './created-client';

const ana = { id: 'buy-ana', email: 'ana@example.com' };
const other = { id: 'buy-other', email: null };

function lookup(answer: unknown, typedEmail: string, found: { byId?: (typeof ana)[]; byEmail?: (typeof ana | typeof other)[] }) {
  const byId = vi.fn(async () => found.byId?.shift());
  const byEmail = vi.fn(async () => found.byEmail?.shift());
  return { byId, byEmail, run: findCreatedClient({ answer, typedEmail, byId, byEmail, wait: async () => {} }) };
}

describe('the client a creation made', () => {
  it('is taken by the answer\'s id, without the e-mail look-up', async () => {
    const { run, byEmail } = lookup({ id: 'buy-ana' }, 'ana@example.com', { byId: [ana] });
    await expect(run).resolves.toBe(ana);
    expect(byEmail).not.toHaveBeenCalled();
  });

  it('retries the read by id while the list lags', async () => {
    const { run, byId } = lookup({ id: 'buy-ana' }, '', { byId: [undefined as never, ana] });
    await expect(run).resolves.toBe(ana);
    expect(byId).toHaveBeenCalledTimes(2);
  });

  it.each([
    ['no id and no e-mail: no look-up that could match another client', {}, '', { byEmail: [other] }, 0],
    ['no id, the e-mail found on none of three tries', null, 'ana@example.com', { byEmail: [] }, 3],
  ])('%s', async (_case, answer, typedEmail, found, emailTries) => {
    const { run, byEmail } = lookup(answer, typedEmail, found);
    await expect(run).rejects.toThrow(createdClientMissing);
    expect(byEmail).toHaveBeenCalledTimes(emailTries);
  });

  it('falls back to the typed e-mail when the answer has no id', async () => {
    const { run } = lookup({ ok: true }, ' ana@example.com ', { byEmail: [undefined as never, ana] });
    await expect(run).resolves.toBe(ana);
  });
});
