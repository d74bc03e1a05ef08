// When the sign-in backdrop moves. A software-rendered window pays for every
// frame of a full-window canvas (about 40 ms of the web process each under
// Xvfb), so the dots move while there is something to answer: while they fade
// in after the screen opens, and for a while after the pointer moves (they
// lean towards it). Then they rest, costing nothing. While keys are typed they
// hold still, so no frame ever competes with a keystroke.

export const introMs = 4000;
export const afterPointerMs = 3000;
export const afterKeyMs = 1000;

export class BackdropMotion {
  private movingUntil: number;
  private quietUntil = -Infinity;

  constructor(openedAt: number) {
    this.movingUntil = openedAt + introMs;
  }

  pointerMoved(now: number): void {
    this.movingUntil = Math.max(this.movingUntil, now + afterPointerMs);
  }

  keyPressed(now: number): void {
    this.quietUntil = now + afterKeyMs;
  }

  moving(now: number): boolean {
    return now < this.movingUntil && now >= this.quietUntil;
  }

  /** Milliseconds until a quiet spell ends while motion is still due, else undefined. */
  quietEndsIn(now: number): number | undefined {
    return now < this.quietUntil && this.quietUntil < this.movingUntil ? this.quietUntil - now : undefined;
  }
}
