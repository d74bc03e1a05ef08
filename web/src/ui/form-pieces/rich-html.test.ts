// @vitest-environment jsdom
import { cleanRichHtml } from './rich-html';

describe('rich text cleaning', () => {
  it.each([
    ['keeps the editor tags', '<h2>Título</h2><p><strong>a</strong><em>b</em><u>c</u><s>d</s></p><ul><li>x</li></ul>', '<h2>Título</h2><p><strong>a</strong><em>b</em><u>c</u><s>d</s></p><ul><li>x</li></ul>'],
    ['drops scripts, handlers and styles', '<p onclick="x()" style="color:red">hola<script>alert(1)</script><img src=x onerror=alert(1)></p>', '<p>hola</p>'],
    ['keeps web and mail links', '<a href="https://quor.com.ar" target="_blank">web</a><a href="mailto:a@b.ar">mail</a>', '<a href="https://quor.com.ar">web</a><a href="mailto:a@b.ar">mail</a>'],
    ['takes the address off other links', '<a href="javascript:alert(1)">x</a><a href="file:///etc/passwd">y</a><a href="/inventario">z</a>', '<a>x</a><a>y</a><a>z</a>'],
  ])('%s', (_, html, expected) => {
    expect(cleanRichHtml(html)).toBe(expected);
  });
});
