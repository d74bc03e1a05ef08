import { describe, expect, it } from 'vitest';
import { downloadName, isPdfBytes, viewableFileUrl } from './file-viewer';

describe('the file viewer', () => {
  const store = 'https://images.example.com/files';
  it.each([
    ['a stored path, each part encoded', 'biz/deposit/comprobante de pago.pdf', 'https://images.example.com/files/biz/deposit/comprobante%20de%20pago.pdf'],
    ['an https address as it is', 'https://cdn.example.com/a.png', 'https://cdn.example.com/a.png'],
    ['plain http only to this machine', 'http://127.0.0.1:8787/images/x.pdf', 'http://127.0.0.1:8787/images/x.pdf'],
    ['plain http elsewhere', 'http://files.example.com/x.pdf', null],
    ['another scheme', 'file:///etc/passwd', null],
    ['a script', 'javascript:alert(1)', null],
    ['nothing', '', null],
  ])('%s', (_name, stored, url) => {
    expect(viewableFileUrl(stored, store)).toBe(url);
  });

  it('knows a PDF by its bytes and names the saved file', () => {
    expect(isPdfBytes(new TextEncoder().encode('%PDF-1.4\n'))).toBe(true);
    expect(isPdfBytes(new Uint8Array([0x89, 0x50, 0x4e, 0x47, 0x0d]))).toBe(false);
    expect(downloadName('comprobante-de-pago-dsb-1', 'https://x.com/a/b', true)).toBe('comprobante-de-pago-dsb-1.pdf');
    expect(downloadName('archivo', 'https://x.com/a/foto.JPEG', false)).toBe('archivo.jpeg');
    expect(downloadName('archivo', 'https://x.com/a/b', false, 'image/webp')).toBe('archivo.webp');
  });
});
