import { useEffect, useRef } from 'react';
import { paintBackdropLayer } from '../logic/backdrop-layer';
import { BackdropMotion } from '../logic/backdrop-motion';
import { createDots, drawDots, stepDots, type Pointer } from '../logic/drifting-dots';
import { startPacedLoop, windowLoopHost } from '../logic/paced-loop';

// Slow drifting dots read as smooth at this rate.
export const backdropFps = 20;
const glowLayerScale = 0.25;

function prefersReducedMotion(): boolean {
  return typeof window.matchMedia === 'function' && window.matchMedia('(prefers-reduced-motion: reduce)').matches;
}

/**
 * The dark backdrop of the sign-in screen, all on one canvas: two soft glows
 * and drifting dots that fade in and lean towards the pointer. It draws at
 * most `backdropFps` frames a second, only while `BackdropMotion` says the
 * dots move, none while the window is hidden or not focused, and stops with
 * the screen; with reduced motion asked for, the dots stand still.
 */
export function LoginBackdrop() {
  const canvasRef = useRef<HTMLCanvasElement>(null);

  useEffect(() => {
    const canvas = canvasRef.current;
    const context = canvas?.getContext('2d', { alpha: false });
    const layer = document.createElement('canvas');
    const layerContext = layer.getContext('2d');
    if (!canvas || !context || !layerContext) return;
    const still = prefersReducedMotion();
    let width = 0;
    let height = 0;
    let pointer: Pointer = null;

    const fit = () => {
      const ratio = window.devicePixelRatio || 1;
      width = canvas.clientWidth;
      height = canvas.clientHeight;
      canvas.width = Math.max(1, Math.round(width * ratio));
      canvas.height = Math.max(1, Math.round(height * ratio));
      context.setTransform(ratio, 0, 0, ratio, 0, 0);
      // The glows are soft gradients: painted at a quarter of the size and
      // stretched under every frame, they look the same, paint in a fraction
      // of the time (the screen waits for that first paint) and hold a
      // sixteenth of the memory.
      layer.width = Math.max(1, Math.round(width * glowLayerScale));
      layer.height = Math.max(1, Math.round(height * glowLayerScale));
      layerContext.setTransform(glowLayerScale, 0, 0, glowLayerScale, 0, 0);
      paintBackdropLayer(layerContext, width, height);
    };
    fit();
    const dots = createDots(width, height);
    if (still) for (const dot of dots) dot.alpha = dot.targetAlpha;

    const draw = () => {
      context.drawImage(layer, 0, 0, width, height);
      drawDots(context, dots, still ? null : pointer);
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

    // The canvases' pixels (the window's size, 4 bytes a pixel) go with the
    // screen, not when the collector next finds the element, which may be
    // long after the user signed in.
    const letPixelsGo = () => {
      for (const surface of [canvas, layer]) {
        surface.width = 0;
        surface.height = 0;
      }
    };

    window.addEventListener('resize', onResize);
    draw();
    if (still)
      return () => {
        window.removeEventListener('resize', onResize);
        letPixelsGo();
      };

    const motion = new BackdropMotion(performance.now());
    const wakers = new Set<() => void>();
    const wake = () => wakers.forEach((waker) => waker());
    let quietTimer: number | undefined;
    const onKey = () => {
      motion.keyPressed(performance.now());
      window.clearTimeout(quietTimer);
      const endsIn = motion.quietEndsIn(performance.now());
      if (endsIn !== undefined) quietTimer = window.setTimeout(wake, endsIn);
    };
    const onPointerMove = (event: PointerEvent) => {
      onPointer(event);
      motion.pointerMoved(performance.now());
      wake();
    };
    const windowHost = windowLoopHost(() => motion.moving(performance.now()));
    const stop = startPacedLoop(
      (elapsedMs) => {
        stepDots(dots, width || 1, height || 1, elapsedMs);
        draw();
      },
      backdropFps,
      {
        ...windowHost,
        onActivityChange(callback) {
          wakers.add(callback);
          const unsubscribe = windowHost.onActivityChange(callback);
          return () => {
            wakers.delete(callback);
            unsubscribe();
          };
        },
      },
    );
    window.addEventListener('pointermove', onPointerMove, { passive: true });
    window.addEventListener('keydown', onKey, { capture: true, passive: true });
    document.addEventListener('pointerleave', onLeave);
    return () => {
      stop();
      window.clearTimeout(quietTimer);
      window.removeEventListener('resize', onResize);
      window.removeEventListener('pointermove', onPointerMove);
      window.removeEventListener('keydown', onKey, { capture: true });
      document.removeEventListener('pointerleave', onLeave);
      letPixelsGo();
    };
  }, []);

  return (
    <div aria-hidden className="pointer-events-none absolute inset-0 overflow-hidden">
      <canvas ref={canvasRef} className="absolute inset-0 h-full w-full" />
    </div>
  );
}
