import { describe, expect, it } from 'vitest';
import { cardPrice, categoryGradient, deadlineBadge, offerBadge } from './card-prices';
import { safeColour, safeImage } from './safe-values';
import { heroTexts, themeStyle } from './templates';

const store = { name: 'Mi Tienda', description: 'Diseño, calidad y estilo en cada producto. Tu próxima compra favorita está acá.' };

describe('card prices and badges', () => {
  it.each([
    ['a 20 % offer', 12999, null, { type: 'productUnityPercent', percent: 20 }, { price: '$ 10.399', struck: '$ 12.999', discountBadge: null }],
    ['a compare-at price', 75, 100, null, { price: '$ 75', struck: '$ 100', discountBadge: '-25%' }],
    ['a compare-at price with an offer', 75, 100, { type: 'productNxM' }, { price: '$ 75', struck: '$ 100', discountBadge: null }],
    ['a plain price', 1500000, null, null, { price: '$ 1.500.000', struck: null, discountBadge: null }],
  ])('%s', (_case, price, compareAt, offer, expected) => {
    expect(cardPrice(price, compareAt, offer)).toEqual(expected);
  });

  it.each([
    [{ type: 'productNxM' }, '2x1'],
    [{ type: 'productNxM', buy: 3, pay: 2 }, '3x2'],
    [{ type: 'cartPercent', percent: 15 }, '15% OFF'],
    [{ type: 'cartAmount', amount: 5000 }, '$ 5.000 OFF'],
    [{ type: 'gift' }, 'Oferta'],
  ])('offer %o reads %s', (offer, text) => expect(offerBadge(offer)).toBe(text));

  const now = new Date('2025-03-05T12:00:00Z');
  const ahead = (hours: number) => new Date(now.getTime() + hours * 3_600_000).toISOString();
  it.each([
    [ahead(-1), null],
    [ahead(0.5), 'Último minuto!'],
    [ahead(36), 'Últimas horas!'],
    [ahead(3.2 * 24), 'Quedan 4 días'],
    [null, null],
  ])('deadline %s reads %s', (endsAt, text) => expect(deadlineBadge(endsAt, now)).toBe(text));

  it('a deadline weeks ahead reads its day', () => expect(deadlineBadge(ahead(24 * 20), now)).toMatch(/^Vence 25 mar/));

  it('gives the seventh category the first gradient again', () => {
    expect(categoryGradient(6)).toBe(categoryGradient(0));
    expect(categoryGradient(0)).toBe('linear-gradient(135deg, #667eea, #764ba2)');
  });
});

describe('template heroes', () => {
  it.each([
    ['classic', {}, 'Bienvenido a Mi Tienda', 'Explorar productos'],
    ['minimal', {}, 'Diseño, calidad y estilo en cada producto.', 'Ver colección'],
    ['bold', {}, 'Mi Tienda', 'Ver productos'],
    ['unknown', {}, 'Diseño, calidad y estilo en cada producto.', 'Ver colección'],
    ['fresh', { title: 'Hola', ctaText: 'Entrar' }, 'Hola', 'Entrar'],
  ])('%s with %o', (template, hero, title, cta) => {
    const texts = heroTexts(template, store, hero);
    expect([texts.title, texts.cta]).toEqual([title, cta]);
  });

  it('reads the hero text from description and the subtitle as the tag', () => {
    expect(heroTexts('bold', store, { description: 'Texto', subtitle: 'Etiqueta' })).toMatchObject({ text: 'Texto', tag: 'Etiqueta' });
    expect(heroTexts('bold', store, {}).tag).toBe('Nuevo');
  });

  it('carries the template tokens as style variables', () => {
    const style = themeStyle('classic') as Record<string, string>;
    expect(style['--color-primary']).toBe('oklch(0.22 0.02 55)');
    expect(style['--radius']).toBe('0.875rem');
    expect(style.fontFamily).toBe('"Playfair Display", Inter, sans-serif');
  });
});

describe('values that reach a style or an image', () => {
  it.each([
    ['#1a1a2e', '#1a1a2e'],
    ['#fff', '#fff'],
    ['#ffffffee', '#ffffffee'],
    ['oklch(0.55 0.15 230)', 'oklch(0.55 0.15 230)'],
    ['red; background: url(x)', '#000'],
    ['url(javascript:alert(1))', '#000'],
    [42, '#000'],
  ])('colour %s', (value, used) => expect(safeColour(value, '#000')).toBe(used));

  it.each([
    ['https://img.example/a.png', 'https://img.example/a.png'],
    ['http://127.0.0.1:9/uploads/a', 'http://127.0.0.1:9/uploads/a'],
    ['javascript:alert(1)', null],
    ['data:image/png;base64,AAAA', null],
    ['/relative.png', null],
  ])('image %s', (value, used) => expect(safeImage(value)).toBe(used));
});
