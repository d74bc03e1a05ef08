// @vitest-environment jsdom
import { printHtmlInFrame } from './use-browser-ticket-print';

describe('printHtmlInFrame', () => {
  it('writes the receipt into a hidden 80 mm frame, prints it and removes the frame', async () => {
    vi.useFakeTimers();
    const print = vi.fn();
    const appendChild = document.body.appendChild.bind(document.body);
    vi.spyOn(document.body, 'appendChild').mockImplementation((node) => {
      const added = appendChild(node);
      if (node instanceof HTMLIFrameElement) node.contentWindow!.print = print;
      return added;
    });

    printHtmlInFrame('<!DOCTYPE html><html><head><title>Ticket de Venta</title></head><body>Hola</body></html>');
    const frame = document.querySelector('iframe')!;
    expect(frame.style.width).toBe('80mm');
    expect(frame.style.top).toBe('-10000px');
    expect(frame.contentDocument?.title).toBe('Ticket de Venta');

    frame.dispatchEvent(new Event('load'));
    vi.advanceTimersByTime(249);
    expect(print).not.toHaveBeenCalled();
    vi.advanceTimersByTime(1);
    expect(print).toHaveBeenCalledTimes(1);
    vi.advanceTimersByTime(1000);
    expect(document.querySelector('iframe')).toBeNull();
    vi.useRealTimers();
    vi.restoreAllMocks();
  });
});
