import { longestStepMs, startPacedLoop, type LoopHost } from './paced-loop';

// A host whose display frames, timers and focus the test moves by hand.
function fakeHost(active = true) {
  let now = 0;
  let nextId = 1;
  const frames = new Map<number, (time: number) => void>();
  const timers = new Map<number, { at: number; callback: () => void }>();
  const watchers = new Set<() => void>();
  const state = { active };
  const host: LoopHost = {
    requestFrame: (callback) => (frames.set(nextId, callback), nextId++),
    cancelFrame: (id) => void frames.delete(id),
    setTimer: (callback, ms) => (timers.set(nextId, { at: now + ms, callback }), nextId++),
    clearTimer: (id) => void timers.delete(id),
    isActive: () => state.active,
    onActivityChange: (callback) => (watchers.add(callback), () => watchers.delete(callback)),
  };
  /** Runs a 60 Hz display for `ms`: due timers, then the frame callbacks asked for. */
  const run = (ms: number) => {
    for (const end = now + ms; now < end; ) {
      now += 1000 / 60;
      for (const [id, timer] of [...timers]) if (timer.at <= now) (timers.delete(id), timer.callback());
      const due = [...frames];
      frames.clear();
      for (const [, callback] of due) callback(now);
    }
  };
  const setActive = (value: boolean) => {
    state.active = value;
    for (const watcher of watchers) watcher();
  };
  return { host, run, setActive, pending: () => frames.size + timers.size, watchers };
}

describe('the paced drawing loop', () => {
  it.each([
    { fps: 20, ms: 1000, frames: [19, 21] },
    { fps: 10, ms: 1000, frames: [9, 11] },
    { fps: 60, ms: 500, frames: [14, 31] },
  ])('draws about $fps frames a second, never more', ({ fps, ms, frames }) => {
    const { host, run } = fakeHost();
    const step = vi.fn();
    startPacedLoop(step, fps, host);
    run(ms);
    expect(step.mock.calls.length).toBeGreaterThanOrEqual(frames[0]);
    expect(step.mock.calls.length).toBeLessThanOrEqual(frames[1]);
  });

  it('draws nothing while the window is hidden or unfocused, and goes on without a jump when it comes back', () => {
    const { host, run, setActive, pending } = fakeHost(false);
    const step = vi.fn();
    startPacedLoop(step, 20, host);
    run(1000);
    expect(step).not.toHaveBeenCalled();
    expect(pending()).toBe(0);

    setActive(true);
    run(200);
    const drawn = step.mock.calls.length;
    expect(drawn).toBeGreaterThan(0);
    setActive(false);
    expect(pending()).toBe(0);
    run(5000);
    expect(step.mock.calls.length).toBe(drawn);

    setActive(true);
    run(500);
    const elapsed = step.mock.calls.map(([ms]) => ms as number);
    expect(elapsed.slice(drawn)[0]).toBe(0);
    expect(Math.max(...elapsed)).toBeLessThanOrEqual(longestStepMs);
  });

  it('stops for good: no frame, no timer and no listener is left behind', () => {
    const { host, run, pending, watchers } = fakeHost();
    const step = vi.fn();
    const stop = startPacedLoop(step, 20, host);
    run(300);
    stop();
    const drawn = step.mock.calls.length;
    run(1000);
    expect(step.mock.calls.length).toBe(drawn);
    expect(pending()).toBe(0);
    expect(watchers.size).toBe(0);
  });
});
