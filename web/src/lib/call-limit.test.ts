import { callLimit, StalledCall } from './call-limit';

describe('callLimit', () => {
  it('aborts a call that outlives the limit with the stall, and leaves one that ended alone', async () => {
    const slow = callLimit(undefined, 50);
    const call = new Promise((_resolve, reject) => slow.signal.addEventListener('abort', () => reject(new DOMException('aborted', 'AbortError'))));
    const failure = await call.catch((error) => slow.failure(error));
    slow.done();
    expect(failure).toBeInstanceOf(StalledCall);
    expect((failure as Error).message).toBe('Operation too slow: nothing arrived for 0 seconds');

    const quick = callLimit(undefined, 50);
    quick.done();
    await new Promise((resolve) => setTimeout(resolve, 100));
    expect(quick.signal.aborted).toBe(false);
  });

  it('passes the caller\'s abort on, as the caller\'s error', () => {
    const caller = new AbortController();
    const limit = callLimit(caller.signal);
    caller.abort(new DOMException('left the screen', 'AbortError'));
    expect(limit.signal.aborted).toBe(true);
    const error = new Error('left the screen');
    expect(limit.failure(error)).toBe(error);
    limit.done();
  });
});
