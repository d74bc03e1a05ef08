import { escapeHtml } from '@/lib/escape-html';
import { esc } from './html';
import { fileUrlFromPath } from './file-url';

test('escaping turns markup and both quotes into text', () => {
  expect(escapeHtml(`<a href="x" title='y'>A & B</a>`)).toBe(
    '&lt;a href=&quot;x&quot; title=&#39;y&#39;&gt;A &amp; B&lt;/a&gt;',
  );
  expect(esc(null)).toBe('');
  expect(esc(undefined)).toBe('');
  expect(esc(1.5)).toBe('1.5');
  expect(esc(0.25)).toBe('0.25');
  expect(esc({ toString: () => '<b>' })).toBe('');
});

test.each([
  ['/home/ana/deuda.pdf', 'file:///home/ana/deuda.pdf'],
  ['/home/ana/Mis documentos/deuda #3?.pdf', 'file:///home/ana/Mis%20documentos/deuda%20%233%3F.pdf'],
  ['/tmp/100%.csv', 'file:///tmp/100%25.csv'],
  ['/tmp/año ñandú.pdf', 'file:///tmp/a%C3%B1o%20%C3%B1and%C3%BA.pdf'],
  ['C:\\Users\\Ana\\Deuda cliente.pdf', 'file:///C:/Users/Ana/Deuda%20cliente.pdf'],
  ['\\\\server\\share\\a b.pdf', 'file://server/share/a%20b.pdf'],
])('the file URL of %s is %s', (path, url) => {
  expect(fileUrlFromPath(path)).toBe(url);
});
