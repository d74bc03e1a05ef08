// Work over every entry of a large answer (every client of the shop, 50,000
// of them) in slices, giving the page's main thread back between them: one
// task over all of them holds the window's frames and keys for most of a
// second on a loaded machine. A list read within one slice is read in the
// same turn, with no wait at all.

/** How long one slice may hold the main thread before the rest waits for the next task. */
export const sliceMs = 12;

/** A task turn: frames, keys and timers due run before it resolves. */
export function nextTask(): Promise<void> {
  // A message port's task is not clamped as nested timers are (4 ms each after the fifth).
  if (typeof MessageChannel !== 'function') return new Promise((resolve) => setTimeout(resolve, 0));
  return new Promise((resolve) => {
    const channel = new MessageChannel();
    channel.port1.onmessage = () => {
      channel.port1.close();
      resolve();
    };
    channel.port2.postMessage(null);
  });
}

export type Slicing = { clock: () => number; sliceMs: number; pause: () => Promise<void> };

const pageSlicing: Slicing = { clock: () => performance.now(), sliceMs, pause: nextTask };

/** The clock is asked every this many entries: asking it for each costs more than most entries' reading. */
const checkEvery = 64;

/**
 * Each entry of a list as `read` gives it back (undefined: left out), in
 * slices of about `sliceMs` with a task turn between them. The same list comes
 * back when every entry is kept as it came; a copy is made only from the first
 * entry left out or changed.
 */
export async function keptInSteps<T>(list: readonly unknown[], read: (entry: unknown) => T | undefined, slicing: Slicing = pageSlicing): Promise<T[]> {
  let kept: T[] | undefined;
  let sliceStart = slicing.clock();
  for (let index = 0; index < list.length; index++) {
    if (index % checkEvery === checkEvery - 1 && slicing.clock() - sliceStart >= slicing.sliceMs) {
      await slicing.pause();
      sliceStart = slicing.clock();
    }
    const entry = list[index];
    const value = read(entry);
    if (kept === undefined && (value === undefined || value !== entry)) kept = list.slice(0, index) as T[];
    if (kept !== undefined && value !== undefined) kept.push(value);
  }
  return kept ?? (list as T[]);
}
