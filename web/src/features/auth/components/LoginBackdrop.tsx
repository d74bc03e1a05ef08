import { useEffect, useRef } from 'react';
import { createDots, drawDots, stepDots, type Pointer } from '../logic/drifting-dots';

function prefersReducedMotion(): boolean {
  return typeof window.matchMedia === 'function' && window.matchMedia('(prefers-reduced-motion: reduce)').matches;
}

/**
 * The dark backdrop of the sign-in screen: drifting dots on a canvas and two
 * blurred shapes. The animation runs one frame per display frame and stops
 * with the screen; with reduced motion asked for, the dots stand still.
 */
export function LoginBackdrop() {
  const canvasRef = useRef<HTMLCanvasElement>(null);

  useEffect(() => {
    const canvas = canvasRef.current;
    const context = canvas?.getContext('2d');
    if (!canvas || !context) return;
    const still = prefersReducedMotion();
    let width = 0;
    let height = 0;
    let pointer: Pointer = null;
    let frame = 0;

    const fit = () => {
      const ratio = window.devicePixelRatio || 1;
      width = canvas.clientWidth;
      height = canvas.clientHeight;
      canvas.width = Math.max(1, Math.round(width * ratio));
      canvas.height = Math.max(1, Math.round(height * ratio));
      context.setTransform(ratio, 0, 0, ratio, 0, 0);
    };
    fit();
    const dots = createDots(width, height);
    if (still) for (const dot of dots) dot.alpha = dot.targetAlpha;

    const draw = () => drawDots(context, dots, width, height, still ? null : pointer);
    const tick = () => {
      stepDots(dots, width || 1, height || 1);
      draw();
      frame = requestAnimationFrame(tick);
    };
    const onResize = () => {
      fit();
      draw();
    };
    const onPointer = (event: PointerEvent) => {
      const box = canvas.getBoundingClientRect();
      pointer = { x: event.clientX - box.left, y: event.clientY - box.top };
    };
    const onLeave = () => {
      pointer = null;
    };

    window.addEventListener('resize', onResize);
    if (still) draw();
    else {
      window.addEventListener('pointermove', onPointer);
      document.addEventListener('pointerleave', onLeave);
      frame = requestAnimationFrame(tick);
    }
    return () => {
      cancelAnimationFrame(frame);
      window.removeEventListener('resize', onResize);
      window.removeEventListener('pointermove', onPointer);
      document.removeEventListener('pointerleave', onLeave);
    };
  }, []);

  return (
    <div aria-hidden className="pointer-events-none absolute inset-0 overflow-hidden">
      <div className="absolute -left-32 -top-40 h-[28rem] w-[28rem] rounded-full bg-gradient-to-br from-red-600 to-pink-500 opacity-40 blur-3xl" />
      <div className="absolute -bottom-48 -right-24 h-[32rem] w-[32rem] rounded-full bg-gradient-to-tr from-red-500 to-pink-600 opacity-30 blur-3xl" />
      <canvas ref={canvasRef} className="absolute inset-0 h-full w-full" />
    </div>
  );
}
