import { describe, expect, it, vi } from 'vitest';
import { treasuryDeskNotice } from './desk-notices';
import { isProofFile, withProofType } from './file-upload';

vi.mock('../catalog/image-upload', () => ({ uploadFile: vi.fn(async () => 'biz/deposit/x') }));

describe('the desk notices', () => {
  const now = new Date(2026, 2, 5, 9, 30);
  it.each([
    ['closed', undefined, false, 'La caja de este local está cerrada.'],
    ['opened yesterday evening', new Date(2026, 2, 4, 21).toISOString(), true, 'La caja de este local fue abierta el día de ayer.'],
    ['opened two days ago', new Date(2026, 2, 3, 9).toISOString(), true, null],
    ['opened this morning', new Date(2026, 2, 5, 8).toISOString(), true, null],
    ['still reading', undefined, undefined, null],
    ['an unreadable opening', 'ayer', true, null],
  ])('%s', (_name, openedAt, open, text) => {
    expect(treasuryDeskNotice(openedAt, open, now)?.text ?? null).toBe(text);
  });
  it('only the closed desk offers to open it', () => {
    expect(treasuryDeskNotice(null, false, now)).toMatchObject({ kind: 'closed', action: 'Abrir caja' });
  });
});

describe('proof files', () => {
  it.each([
    ['comprobante.pdf', 'application/pdf', true],
    ['foto.jpg', 'image/jpeg', true],
    ['escaneo.PNG', '', true],
    ['planilla.xlsx', 'application/vnd.openxmlformats-officedocument.spreadsheetml.sheet', false],
    ['script.sh', '', false],
    ['disfrazado.pdf', 'text/html', false],
  ])('%s (%s) is a proof: %s', (name, type, accepted) => {
    expect(isProofFile({ name, type })).toBe(accepted);
  });
});

describe('a proof without a type from the system', () => {
  it.each([
    ['escaneo.PNG', '', 'image/png'],
    ['comprobante.pdf', '', 'application/pdf'],
    ['foto.jpg', 'image/jpeg', 'image/jpeg'],
  ])('%s (%s) is sent as %s', (name, type, sent) => {
    const typed = withProofType(new File(['x'], name, { type }));
    expect([typed.name, typed.type]).toEqual([name, sent]);
  });
});
