import { act, render } from '@testing-library/react';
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

  it('animates frame by frame and stops with the screen', () => {
    motionPreference(false);
    const { unmount } = render(<LoginBackdrop />);
    expect(requestAnimationFrame).toHaveBeenCalledTimes(1);
    unmount();
    expect(cancelAnimationFrame).toHaveBeenCalledWith(7);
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

  it('lays out and paints nothing while held, then a frame after the hold ends', () => {
    vi.useFakeTimers();
    motionPreference(true);
    const frames: FrameRequestCallback[] = [];
    vi.stubGlobal('requestAnimationFrame', (callback: FrameRequestCallback) => frames.push(callback));
    const drawImage = vi.spyOn(context, 'drawImage');
    const { rerender } = render(<LoginBackdrop holdWhile />);
    expect(frames).toHaveLength(0);
    rerender(<LoginBackdrop holdWhile={false} />);
    expect(HTMLCanvasElement.prototype.getContext).not.toHaveBeenCalled();
    act(() => frames.shift()!(0));
    expect(drawImage).not.toHaveBeenCalled();
    act(() => vi.runOnlyPendingTimers());
    expect(drawImage).toHaveBeenCalledTimes(1);
    // Held again (a sign-in under way): what is painted stays.
    rerender(<LoginBackdrop holdWhile />);
    expect(drawImage).toHaveBeenCalledTimes(1);
    vi.useRealTimers();
  });
});
