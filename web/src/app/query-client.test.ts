import { QueryObserver } from '@tanstack/react-query';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { createQueryClient, leftScreenReadsKeptFor } from './App';

vi.mock('@/features/notifications/hooks/use-workflows-listener', () => ({ useWorkflowsListener: () => undefined, useCatalogWorkflowListener: () => undefined }));

const key = ['clients', 'biz-1', 1, 10, true];

describe('the page cache: reads of a screen left are let go after a while', () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  it('keeps a read for a screen opened again within the time, then lets it go', async () => {
    const client = createQueryClient();
    const screen = new QueryObserver(client, { queryKey: key, queryFn: async () => ['row'] });
    const leave = screen.subscribe(() => undefined);
    await vi.advanceTimersByTimeAsync(0);
    expect(client.getQueryData(key)).toEqual(['row']);
    leave(); // the screen is left

    await vi.advanceTimersByTimeAsync(leftScreenReadsKeptFor - 1_000);
    expect(client.getQueryData(key)).toEqual(['row']);
    await vi.advanceTimersByTimeAsync(2_000);
    expect(client.getQueryCache().find({ queryKey: key })).toBeUndefined();
  });

  it('never lets go of a read while its screen is shown', async () => {
    const client = createQueryClient();
    const screen = new QueryObserver(client, { queryKey: key, queryFn: async () => ['row'] });
    const leave = screen.subscribe(() => undefined);
    await vi.advanceTimersByTimeAsync(leftScreenReadsKeptFor * 3);
    expect(client.getQueryData(key)).toEqual(['row']);
    leave();
  });

  it('is a few minutes at most, and long enough for a screen opened again soon', () => {
    expect(leftScreenReadsKeptFor).toBeGreaterThanOrEqual(60_000);
    expect(leftScreenReadsKeptFor).toBeLessThanOrEqual(5 * 60_000);
  });
});
