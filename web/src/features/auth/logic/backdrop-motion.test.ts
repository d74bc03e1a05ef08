import { afterKeyMs, afterPointerMs, BackdropMotion, introMs } from './backdrop-motion';

type Event = ['pointer' | 'key', number];

describe('when the sign-in backdrop moves', () => {
  it.each<{ name: string; events: Event[]; at: number; moving: boolean }>([
    { name: 'while the dots fade in', events: [], at: introMs - 1, moving: true },
    { name: 'not after that, with the pointer still', events: [], at: introMs, moving: false },
    { name: 'again when the pointer moves', events: [['pointer', 10_000]], at: 10_000 + afterPointerMs - 1, moving: true },
    { name: 'not long after the pointer stops', events: [['pointer', 10_000]], at: 10_000 + afterPointerMs, moving: false },
    { name: 'never while keys are typed', events: [['pointer', 10_000], ['key', 10_500]], at: 10_500 + afterKeyMs - 1, moving: false },
    { name: 'again once typing pauses, while motion is still due', events: [['pointer', 10_000], ['key', 10_500]], at: 10_500 + afterKeyMs, moving: true },
  ])('$name', ({ events, at, moving }) => {
    const motion = new BackdropMotion(0);
    for (const [kind, time] of events) {
      if (kind === 'pointer') motion.pointerMoved(time);
      else motion.keyPressed(time);
    }
    expect(motion.moving(at)).toBe(moving);
  });

  it('says when a quiet spell ends only when motion is due after it', () => {
    const motion = new BackdropMotion(0);
    motion.keyPressed(1000);
    expect(motion.quietEndsIn(1200)).toBe(afterKeyMs - 200);
    motion.keyPressed(introMs);
    expect(motion.quietEndsIn(introMs)).toBeUndefined();
  });
});
