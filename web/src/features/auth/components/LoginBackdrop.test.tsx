import { render } from '@testing-library/react';
import { LoginBackdrop } from './LoginBackdrop';

const gradient = { addColorStop() {} };
const context = {
  setTransform() {},
  fillRect() {},
  drawImage() {},
  createRadialGradient: () => gradient,
  beginPath() {},
  arc() {},
  fill() {},
  fillStyle: '' as unknown,
  globalAlpha: 1,
};

function motionPreference(reduce: boolean) {
  vi.stubGlobal('matchMedia', (query: string) => ({ matches: reduce && query.includes('reduce'), media: query }));
}

describe('the sign-in backdrop', () => {
  beforeEach(() => {
    vi.spyOn(HTMLCanvasElement.prototype, 'getContext').mockReturnValue(context as unknown as CanvasRenderingContext2D);
    vi.spyOn(document, 'hasFocus').mockReturnValue(true);
    vi.stubGlobal('requestAnimationFrame', vi.fn(() => 7));
    vi.stubGlobal('cancelAnimationFrame', vi.fn());
  });
  afterEach(() => {
    vi.unstubAllGlobals();
    vi.restoreAllMocks();
  });

  it.each([
    ['moving', false],
    ['standing still', true],
  ])('stops with the screen and lets its pixels go, %s', (_name, still) => {
    motionPreference(still);
    const { container, unmount } = render(<LoginBackdrop />);
    const canvas = container.querySelector('canvas')!;
    expect(canvas.width * canvas.height).toBeGreaterThan(0);
    if (!still) expect(requestAnimationFrame).toHaveBeenCalledTimes(1);
    unmount();
    if (!still) expect(cancelAnimationFrame).toHaveBeenCalledWith(7);
    expect([canvas.width, canvas.height]).toEqual([0, 0]);
  });

  it('waits for the window to be focused before animating', () => {
    motionPreference(false);
    vi.mocked(document.hasFocus).mockReturnValue(false);
    render(<LoginBackdrop />);
    expect(requestAnimationFrame).not.toHaveBeenCalled();
    vi.mocked(document.hasFocus).mockReturnValue(true);
    window.dispatchEvent(new Event('focus'));
    expect(requestAnimationFrame).toHaveBeenCalledTimes(1);
  });

  it('draws the dots once and stands still when reduced motion is asked for', () => {
    motionPreference(true);
    const arc = vi.spyOn(context, 'arc');
    render(<LoginBackdrop />);
    expect(requestAnimationFrame).not.toHaveBeenCalled();
    expect(arc).toHaveBeenCalledTimes(250);
  });
});
