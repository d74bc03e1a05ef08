import { eposMoney, eposQuantity, eposTruncate, eposTwoColumns, escapeXml } from './epos-text';

describe('ePOS text pieces', () => {
  it.each([
    [1500, '$ 1500,00'],
    [0.125, '$ 0,13'],
    [1.005, '$ 1,00'],
    [-2.5, '$ -2,50'],
    [-0, '$ 0,00'],
    [-0.001, '$ 0,00'],
    [1234567.891, '$ 1234567,89'],
  ])('eposMoney(%s) is %s', (amount, text) => expect(eposMoney(amount)).toBe(text));

  it.each([
    [2, '2'],
    [1.5, '1.5'],
    [0.25, '0.25'],
    [1e21, '1e+21'],
    [1e-7, '1e-7'],
    [-0, '0'],
  ])('eposQuantity(%s) is %s', (quantity, text) => expect(eposQuantity(quantity)).toBe(text));

  it('keeps at least one space between the columns', () => {
    expect(eposTwoColumns('2x Coca Cola 2.25L', '$ 1500,00', 48)).toBe(`2x Coca Cola 2.25L${' '.repeat(21)}$ 1500,00`);
    expect(eposTwoColumns('a'.repeat(40), 'b'.repeat(8), 48)).toBe(`${'a'.repeat(40)} ${'b'.repeat(8)}`);
    expect(eposTwoColumns('a'.repeat(50), 'b', 48)).toBe(`${'a'.repeat(50)} b`);
  });

  it('truncates without halving a character', () => {
    expect(eposTruncate('Fernet Branca 750ml', 26)).toBe('Fernet Branca 750ml');
    expect(eposTruncate('Galletitas de agua sin sal x 3', 10)).toBe('Galleti...');
    expect(eposTruncate('abcdef', 3)).toBe('...');
    // The cut would fall between the two halves of the emoji: it steps back.
    const cut = eposTruncate('Torta 🎂 de cumpleaños', 10);
    expect(cut).toBe('Torta ...');
    expect(eposTruncate('Torta 🎂🎂 de cumpleaños', 11)).toBe('Torta 🎂...');
  });

  it('escapes markup and control characters', () => {
    expect(escapeXml(`A&B <"C"> 'D'`)).toBe(`A&amp;B &lt;&quot;C&quot;&gt; 'D'`);
    expect(escapeXml('Línea\nnueva\u0007\u0000\u009b')).toBe('Línea nueva   ');
    expect(escapeXml('solo \uD800 medio')).toBe('solo \uFFFD medio');
    expect(escapeXml('🎂')).toBe('🎂');
  });
});
