// A drawing loop for decoration that must never compete with the user: at
// most `fps` frames a second, woken by a timer between frames (not by every
// display frame), and idle whenever the host says so (the window hidden or
// not focused, nothing to animate).

export type LoopHost = {
  requestFrame(callback: (time: number) => void): number;
  cancelFrame(id: number): void;
  setTimer(callback: () => void, ms: number): number;
  clearTimer(id: number): void;
  /** Whether frames are wanted now; checked before every frame. */
  isActive(): boolean;
  /** Calls back when isActive may have turned true; answers the unsubscribe. */
  onActivityChange(callback: () => void): () => void;
};

/** After a pause the animation goes on from where it stood, not with one long jump. */
export const longestStepMs = 100;

/**
 * Calls `step` with the milliseconds since the previous frame, at most `fps`
 * times a second while the host is active. Answers the function that stops it.
 */
export function startPacedLoop(step: (elapsedMs: number) => void, fps: number, host: LoopHost): () => void {
  // The timer wakes half a display frame early: the frame it asks for then
  // lands on the display frame due, not on the one after.
  const timerMs = Math.max(0, 1000 / fps - 1000 / 120);
  let frame: number | undefined;
  let timer: number | undefined;
  let last: number | undefined;

  const cancel = () => {
    if (frame !== undefined) host.cancelFrame(frame);
    if (timer !== undefined) host.clearTimer(timer);
    frame = timer = undefined;
  };
  const onFrame = (time: number) => {
    frame = undefined;
    if (!host.isActive()) {
      last = undefined;
      return;
    }
    step(last === undefined ? 0 : Math.min(time - last, longestStepMs));
    last = time;
    timer = host.setTimer(() => {
      timer = undefined;
      frame = host.requestFrame(onFrame);
    }, timerMs);
  };
  const follow = () => {
    if (!host.isActive()) {
      cancel();
      last = undefined;
    } else if (frame === undefined && timer === undefined) {
      frame = host.requestFrame(onFrame);
    }
  };

  const unsubscribe = host.onActivityChange(follow);
  follow();
  return () => {
    unsubscribe();
    cancel();
  };
}

/** The page's window as a loop host, active while visible, focused and `wanted()`. */
export function windowLoopHost(wanted: () => boolean = () => true): LoopHost {
  return {
    requestFrame: (callback) => window.requestAnimationFrame(callback),
    cancelFrame: (id) => window.cancelAnimationFrame(id),
    setTimer: (callback, ms) => window.setTimeout(callback, ms),
    clearTimer: (id) => window.clearTimeout(id),
    isActive: () => document.visibilityState === 'visible' && document.hasFocus() && wanted(),
    onActivityChange(callback) {
      document.addEventListener('visibilitychange', callback);
      window.addEventListener('focus', callback);
      window.addEventListener('blur', callback);
      return () => {
        document.removeEventListener('visibilitychange', callback);
        window.removeEventListener('focus', callback);
        window.removeEventListener('blur', callback);
      };
    },
  };
}
