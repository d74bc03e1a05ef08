import { describe, expect, it } from 'vitest';
import { activationBody, cleanSlug } from './slug';
import { dropOn } from './reorder';
import { loadNavItems, mayEnable } from './navigation';
import { bannerToSave, loadSections } from './sections';

describe('slugs', () => {
  it.each([
    ['Mi Tienda!', 'mitienda'],
    ['almacén-don pepe', 'almacn-donpepe'],
    ['TIENDA_2025', 'tienda2025'],
  ])('%s reads %s', (typed, slug) => expect(cleanSlug(typed)).toBe(slug));

  it.each([
    ['empty name and slug', '', '', 'almacen-don-pepe', { slug: 'almacen-don-pepe', templateId: 'bold' }],
    ['no business slug', '  ', '', null, { templateId: 'bold' }],
    ['typed values', ' Mi Tienda ', 'mitienda', 'almacen-don-pepe', { name: 'Mi Tienda', slug: 'mitienda', templateId: 'bold' }],
  ])('activation with %s', (_case, name, slug, businessSlug, body) => {
    expect(activationBody(name, slug, 'bold', businessSlug)).toEqual(body);
  });
});

describe('reordering', () => {
  const items = ['A', 'B', 'C', 'D', 'E'].map((id, index) => ({ id, position: index + 1 }));
  it.each([
    ['E', 'B', 'A E B C D'],
    ['B', 'D', 'A C D B E'],
    ['D', 'A', 'D A B C E'],
    ['C', 'C', 'A B C D E'],
  ])('%s dropped on %s', (dragged, target, order) => {
    const moved = dropOn(items, dragged, target);
    expect(moved.map((item) => item.id).join(' ')).toBe(order);
    expect(moved.map((item) => item.position)).toEqual([1, 2, 3, 4, 5]);
  });
});

describe('navigation items', () => {
  it('appends the types not stored after the highest stored position, as their defaults', () => {
    const items = loadNavItems([{ type: 'ofertas', label: 'Promos', position: 1 }]);
    expect(items.map((item) => [item.label, item.position, item.enabled])).toEqual([
      ['Promos', 1, false],
      ['Productos', 2, true],
      ['Categorías', 3, true],
      ['Recién llegados', 4, false],
      ['Los más vendidos', 5, false],
    ]);
  });

  it('fills a stored item without label from its type and keeps five enabled at most', () => {
    const items = loadNavItems([{ id: 'x', type: 'mas_vendidos', enabled: true, position: 3 }]);
    expect(items.find((item) => item.id === 'x')?.label).toBe('Los más vendidos');
    const full = items.map((item) => ({ ...item, enabled: item.type !== 'ofertas' }));
    expect(mayEnable(full, 'nav-ofertas')).toBe(true);
    const allOn = items.map((item) => ({ ...item, enabled: true }));
    expect(mayEnable([...allOn, { ...allOn[0], id: 'sixth', enabled: false }], 'sixth')).toBe(false);
  });
});

describe('home sections', () => {
  it('appends the six types not stored, disabled, after the stored ones', () => {
    const sections = loadSections([
      { id: 's1', type: 'offers', enabled: true, position: 1 },
      { type: 'brands', position: 2 },
    ], () => 'fresh-id');
    expect(sections.slice(0, 2).map((entry) => [entry.id, entry.type, entry.title, entry.subtitle, entry.enabled])).toEqual([
      ['s1', 'offers', '', '', true],
      ['fresh-id', 'brands', '', '', false],
    ]);
    const appended = sections.slice(2);
    expect(appended.map((entry) => entry.position)).toEqual([3, 4, 5, 6, 7, 8]);
    expect(appended.map((entry) => entry.type)).toEqual(['featured_categories', 'new_arrivals', 'featured_products', 'promo_banner', 'best_sellers', 'recently_viewed']);
    expect(appended.every((entry) => !entry.enabled || entry.id.startsWith('default-'))).toBe(true);
  });

  it('starts from the defaults when nothing is stored, and moves the 4th to the top', () => {
    const sections = loadSections(undefined);
    expect(sections.filter((entry) => entry.enabled).map((entry) => entry.id)).toEqual(['default-categories', 'default-new-arrivals']);
    const moved = dropOn(sections, 'default-featured', 'default-categories');
    expect(moved.slice(0, 4).map((entry) => [entry.id, entry.position])).toEqual([
      ['default-featured', 1],
      ['default-categories', 2],
      ['default-new-arrivals', 3],
      ['default-offers', 4],
    ]);
  });

  it.each([
    ['only a colour', { backgroundColor: '#123456' }, null],
    ['only a title', { title: 'Verano', backgroundColor: '', titleColor: '' }, { title: 'Verano' }],
    ['only a button text', { ctaText: 'Ver', ctaTextColor: '#000000' }, { ctaText: 'Ver', ctaTextColor: '#000000' }],
    ['only an image', { imageUrl: 'https://x/y.png' }, { imageUrl: 'https://x/y.png' }],
  ])('a banner with %s', (_case, draft, saved) => {
    expect(bannerToSave(draft)).toEqual(saved);
  });
});
