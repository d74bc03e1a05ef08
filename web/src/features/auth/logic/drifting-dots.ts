// The dots of the sign-in backdrop: each drifts slowly, fades in from nothing
// to its own brightness, and leans towards the pointer when it is near.

export type Dot = { x: number; y: number; vx: number; vy: number; radius: number; alpha: number; targetAlpha: number };
export type Pointer = { x: number; y: number } | null;

export const dotCount = 250;
const leanRadius = 160;
const leanStrength = 0.25;
const fadePerFrame = 0.01;
// Speeds are given per frame of a 60 Hz display; fewer frames move further.
const frameMs = 1000 / 60;

export function createDots(width: number, height: number, count = dotCount, random: () => number = Math.random): Dot[] {
  return Array.from({ length: count }, () => ({
    x: random() * width,
    y: random() * height,
    vx: (random() - 0.5) * 0.3,
    vy: (random() - 0.5) * 0.3,
    radius: 0.6 + random() * 1.4,
    alpha: 0,
    targetAlpha: 0.25 + random() * 0.6,
  }));
}

/** Moves every dot on by `elapsedMs`; dots leaving one edge come back at the other. */
export function stepDots(dots: Dot[], width: number, height: number, elapsedMs = frameMs): void {
  const frames = elapsedMs / frameMs;
  for (const dot of dots) {
    dot.x = (((dot.x + dot.vx * frames) % width) + width) % width;
    dot.y = (((dot.y + dot.vy * frames) % height) + height) % height;
    dot.alpha = Math.min(dot.targetAlpha, dot.alpha + fadePerFrame * frames);
  }
}

/**
 * Where a dot is drawn: pulled part of the way to a pointer nearby. Only the
 * drawing leans, so dots never gather under a pointer that stays still.
 */
export function leanedPosition(dot: Dot, pointer: Pointer): { x: number; y: number } {
  if (!pointer) return dot;
  const dx = pointer.x - dot.x;
  const dy = pointer.y - dot.y;
  const distance = Math.hypot(dx, dy);
  if (distance >= leanRadius) return dot;
  const pull = (1 - distance / leanRadius) * leanStrength;
  return { x: dot.x + dx * pull, y: dot.y + dy * pull };
}

/** Every frame starts from the painted backdrop (see backdrop-layer.ts), so nothing needs clearing. */
export function drawDots(context: CanvasRenderingContext2D, dots: Dot[], pointer: Pointer): void {
  context.fillStyle = '#ffffff';
  for (const dot of dots) {
    const { x, y } = leanedPosition(dot, pointer);
    context.globalAlpha = dot.alpha;
    context.beginPath();
    context.arc(x, y, dot.radius, 0, Math.PI * 2);
    context.fill();
  }
  context.globalAlpha = 1;
}
