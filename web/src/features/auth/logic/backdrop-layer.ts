// The still part of the sign-in backdrop: the dark ground and two soft
// red-to-pink glows. Painted once per size into a canvas of its own and then
// copied under every frame of dots: a glow drawn as a radial gradient costs
// nothing per frame, where a CSS blur filter is recomputed on every repaint.

type Glow = { x: number; y: number; radius: number; inner: string; outer: string };

const ground = '#0a0a0a';

function glows(width: number, height: number): Glow[] {
  return [
    { x: 96, y: 64, radius: 300, inner: 'rgba(220, 38, 38, 0.42)', outer: 'rgba(236, 72, 153, 0.16)' },
    { x: width - 160, y: height - 64, radius: 340, inner: 'rgba(219, 39, 119, 0.32)', outer: 'rgba(239, 68, 68, 0.12)' },
  ];
}

export function paintBackdropLayer(context: CanvasRenderingContext2D, width: number, height: number): void {
  context.fillStyle = ground;
  context.fillRect(0, 0, width, height);
  for (const glow of glows(width, height)) {
    const gradient = context.createRadialGradient(glow.x, glow.y, 0, glow.x, glow.y, glow.radius);
    gradient.addColorStop(0, glow.inner);
    gradient.addColorStop(0.55, glow.outer);
    gradient.addColorStop(1, 'rgba(236, 72, 153, 0)');
    context.fillStyle = gradient;
    context.fillRect(glow.x - glow.radius, glow.y - glow.radius, glow.radius * 2, glow.radius * 2);
  }
}
