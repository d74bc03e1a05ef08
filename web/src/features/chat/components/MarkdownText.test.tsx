import { render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { MarkdownText } from './MarkdownText';

const openExternal = vi.hoisted(() => vi.fn(async () => undefined));
vi.mock('@/platform/shell', () => ({ open: openExternal }));

describe('answers as Markdown', () => {
  it('draws tables and leaves a script, an img with onerror and a javascript: link inert', async () => {
    const answer = [
      '| Mes | Total |\n| --- | ---: |\n| Diciembre | $ 10 |',
      '<script>window.hacked = 1</script>',
      '<img src="x" onerror="window.hacked = 2">',
      '![foto](https://evil.test/pixel.png)',
      '[pulsame](javascript:window.hacked=3) y [BCRA](https://www.bcra.gob.ar/)',
    ].join('\n\n');
    const { container } = render(<MarkdownText text={answer} />);
    // The first render loads react-markdown and remark-gfm, which takes a while on a busy machine.
    expect(await screen.findByRole('table', {}, { timeout: 25_000 })).toBeInTheDocument();
    expect(screen.getByRole('cell', { name: 'Diciembre' })).toBeInTheDocument();
    expect(container.querySelector('script, img, [onerror]')).toBeNull();
    const hrefs = [...container.querySelectorAll('a')].map((link) => link.getAttribute('href') ?? '');
    expect(hrefs.some((href) => href.startsWith('javascript'))).toBe(false);

    await userEvent.click(screen.getByText('pulsame'));
    await userEvent.click(screen.getByRole('link', { name: 'BCRA' }));
    // Only the real address leaves, and through the system browser.
    expect(openExternal.mock.calls).toEqual([['https://www.bcra.gob.ar/']]);
    expect((window as { hacked?: number }).hacked).toBeUndefined();
  }, 30_000);
});
