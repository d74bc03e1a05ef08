import { keptInSteps, nextTask, type Slicing } from './in-steps';

/** A clock that moves on by `stepMs` each time it is read, and the pauses taken. */
function slicingBy(stepMs: number, sliceMs = 10) {
  let now = 0;
  const pauses: number[] = [];
  let read = 0;
  const slicing: Slicing = {
    clock: () => (now += stepMs),
    sliceMs,
    pause: async () => {
      pauses.push(read);
      await nextTask();
    },
  };
  const counting = (entry: unknown) => {
    read += 1;
    return entry;
  };
  return { slicing, pauses, counting };
}

describe('a list worked in steps', () => {
  const list = Array.from({ length: 1_000 }, (_, index) => ({ index }));

  it('hands back the very list when every entry is kept as it came', async () => {
    const { slicing } = slicingBy(1);
    expect(await keptInSteps(list, (entry) => entry, slicing)).toBe(list);
  });

  it('copies from the first entry left out or changed, and keeps the order', async () => {
    const { slicing } = slicingBy(50);
    const read = (entry: unknown) => {
      const { index } = entry as { index: number };
      if (index % 3 === 0) return undefined;
      return index === 500 ? { index, changed: true } : entry;
    };
    const kept = await keptInSteps(list, read, slicing);
    expect(kept).not.toBe(list);
    expect(kept).toEqual(list.filter(({ index }) => index % 3 !== 0).map((entry) => (entry.index === 500 ? { index: 500, changed: true } : entry)));
  });

  it('leaves out an undefined entry that its reader hands back as it came', async () => {
    expect(await keptInSteps([1, undefined, 2], (entry) => entry)).toEqual([1, 2]);
  });

  it('gives the main thread back once a slice has taken its time, and not before', async () => {
    // Each read of the clock is 10 ms on: every check (each 64 entries) finds its slice spent.
    const slow = slicingBy(10);
    await keptInSteps(list, slow.counting, slow.slicing);
    expect(slow.pauses).toEqual(Array.from({ length: Math.floor(list.length / 64) }, (_, index) => (index + 1) * 64 - 1));

    const quick = slicingBy(0);
    await keptInSteps(list, quick.counting, quick.slicing);
    expect(quick.pauses).toEqual([]);
  });

  it('lets other tasks run between slices', async () => {
    const { slicing } = slicingBy(100);
    const order: string[] = [];
    setTimeout(() => order.push('a timer'), 0);
    // The timer is due before the work starts (a timer of 0 waits a millisecond, and a loaded machine
    // may turn the pauses' tasks quicker than that); then the first pause must let it run.
    const due = performance.now() + 5;
    while (performance.now() < due);
    await keptInSteps(list, (entry) => entry, slicing);
    order.push('done');
    expect(order).toEqual(['a timer', 'done']);
  });
});
