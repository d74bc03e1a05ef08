import { bestOfMonth, presentation } from './best-products';
import { checklistOfChecks, checklistState, keepsHidden, type StepCheck } from './checklist';
import { dayGreeting, greetingText, longDateText } from './greeting';
import { lowStock } from './low-stock';
import { axisLabel, chartSeries, figureOfMonth, monthOverMonth, reportFigure } from './month-figures';

describe('the greeting', () => {
  it.each([
    [4, 59, 'Buenas noches'],
    [5, 0, 'Buenos días'],
    [11, 59, 'Buenos días'],
    [12, 0, 'Buenas tardes'],
    [18, 59, 'Buenas tardes'],
    [19, 0, 'Buenas noches'],
  ])('at %i:%i says %s', (hour, minute, expected) => {
    expect(dayGreeting(new Date(2025, 11, 15, hour, minute))).toBe(expected);
  });

  it('names the user, or "Usuario"', () => {
    expect(greetingText(new Date(2025, 11, 15, 9), 'Laura')).toBe('Buenos días, Laura');
    expect(greetingText(new Date(2025, 11, 15, 9), undefined)).toBe('Buenos días, Usuario');
  });

  it('writes the date in Spanish with a capital', () => {
    expect(longDateText(new Date(2025, 11, 15, 9))).toBe('Lunes, 15 de diciembre de 2025');
  });
});

describe('month over month', () => {
  const rows = (previous: unknown, current: unknown) => [
    { month: 11, value: previous },
    { month: 12, value: current },
  ];
  it.each([
    ['a rise', rows(1000, 1250), '25,0', 'up'],
    ['a fall', rows(1250, 1000), '-20,0', 'down'],
    ['a missing previous month', [{ month: 12, value: 1250 }], '0,0', 'up'],
    ['a previous month of 0', rows(0, 1250), '0,0', 'up'],
    ['a negative margin getting smaller', rows(-1000, -500), '50,0', 'up'],
    ['amounts as dot-decimal texts', rows('1000.00', '1250.00'), '25,0', 'up'],
    // A row without a readable month may be either month: no change is known.
    ['a row cut short of its month', [{ month: 11, value: 1000 }, { value: 1250 }], '-', 'neutral'],
    ['the current figure cut short', rows(1000, undefined), '-', 'neutral'],
    ['a previous month unreadable', rows('abc', 1250), '-', 'neutral'],
  ])('%s', (_name, values, text, direction) => {
    expect(monthOverMonth(values, 12)).toMatchObject({ text, direction });
  });

  it('compares January with December', () => {
    expect(monthOverMonth([{ month: 12, value: 1000 }, { month: 1, value: 1100 }], 1).text).toBe('10,0');
  });

  it.each([
    [1500, '2K'],
    [12000, '12K'],
    [1000000, '1,0M'],
    [950, '950'],
    [-950, '-950'],
    [-1500, '-2K'],
    [-12000, '-12K'],
    [-2500000, '-2,5M'],
  ])('labels the axis value %i as %s', (value, label) => {
    expect(axisLabel(value)).toBe(label);
  });

  it('sorts chart points by month with their names, flat when hidden', () => {
    const series = chartSeries([{ month: 3, value: '30' }, { month: 1, value: 10 }]);
    expect(series).toEqual([
      { month: 1, label: 'Ene', value: 10 },
      { month: 3, label: 'Mar', value: 30 },
    ]);
    expect(chartSeries([{ month: 3, value: 30 }], true)[0].value).toBe(0);
  });
});

describe('the checklist', () => {
  it('without a brand leaves step 2 open, step 3 locked though done and the rest locked', () => {
    const list = checklistState({ category: true, product: true, stock: true });
    const [category, brand, product, ...later] = list.steps;
    expect(category).toMatchObject({ done: true, unlocked: true });
    expect(brand).toMatchObject({ done: false, unlocked: true });
    expect(product).toMatchObject({ done: true, unlocked: false });
    expect(later.map((step) => step.unlocked)).toEqual([false, false, false, false]);
    expect(list).toMatchObject({ done: 3, total: 7, percent: 43, complete: false });
  });

  it('stays hidden only while every step is done', () => {
    const all = checklistState({ category: true, brand: true, product: true, stock: true, price: true, paymentMethod: true, sale: true });
    expect(keepsHidden(true, all)).toBe(true);
    expect(keepsHidden(true, checklistState({ category: true }))).toBe(false);
    expect(keepsHidden(false, all)).toBe(false);
  });

  const steps = ['category', 'brand', 'product', 'stock', 'price', 'paymentMethod', 'sale'] as const;
  const checks = (change: Partial<StepCheck> = {}, at = 1): StepCheck[] =>
    steps.map((step, index) => ({ step, done: true, loading: false, failed: false, ...(index === at ? change : {}) }));

  it.each([
    ['every check answered', checks(), 7],
    ['one step not done', checks({ done: false }), 6],
    ['one check still reading', checks({ done: undefined, loading: true }), undefined],
    ['one check failed', checks({ done: undefined, failed: true }), undefined],
  ])('with %s counts %s done', (_case, list, done) => {
    expect(checklistOfChecks(list)?.done).toBe(done);
  });

  it('keeps the user\'s choice to hide it while a check has failed', () => {
    expect(keepsHidden(true, checklistOfChecks(checks({ done: undefined, failed: true })))).toBe(true);
    expect(keepsHidden(true, checklistOfChecks(checks({ done: false })))).toBe(false);
  });
});

describe('low stock', () => {
  const row = (id: string, availableStock: unknown, minStockValue: unknown, deleted = false) => ({
    id,
    availableStock,
    minStockValue,
    warehouseId: 'wh',
    rel_product: { id: `p-${id}`, title: id, deleted },
  });
  it('lists the nearest to the minimum first, without empty stock or deleted products', () => {
    const list = lowStock([row('plenty', 50, 5), row('short', 3, 10), row('empty', 0, 10), row('gone', 1, 10, true)]);
    expect(list.rows.map((entry) => [entry.id, entry.difference])).toEqual([
      ['short', -7],
      ['plenty', 45],
    ]);
    expect(list.leftOut).toBe(0);
  });

  it('keeps the first 10', () => {
    expect(lowStock(Array.from({ length: 12 }, (_, index) => row(String(index), index + 1, 0))).rows).toHaveLength(10);
  });

  it('leaves out and counts an inventory whose stock, minimum or product came unreadable, rather than reading it as 0', () => {
    const list = lowStock([
      row('read', '3', '10'),
      row('no stock', undefined, 10),
      row('no minimum', 4, 'abc'),
      { ...row('product as a list', 2, 10), rel_product: [{ id: 'p', title: 'x' }] as never },
      { ...row('no product', 2, 10), rel_product: null },
    ]);
    expect(list.rows.map((entry) => [entry.id, entry.difference])).toEqual([['read', -7]]);
    expect(list.leftOut).toBe(4);
  });
});

describe('best products', () => {
  const rows = [
    { month: 12, title: 'Leche', combinationString: 'NONE', total_quantity: '40', total_margin: '1000.50' },
    { month: 12, title: 'Yogur', combinationString: 'Frutilla', total_quantity: 25, total_margin: 3000 },
    { month: 11, title: 'Alfajor', total_quantity: 90, total_margin: 9000 },
  ];
  it('takes the current month only', () => {
    expect(bestOfMonth(rows, 12, 'total_quantity')?.title).toBe('Leche');
    expect(bestOfMonth(rows, 12, 'total_margin')?.title).toBe('Yogur');
    expect(bestOfMonth(rows, 1, 'total_margin')).toBeUndefined();
  });
  it('does not compare a row whose figure or month came unreadable', () => {
    const cut = [{ month: 12, title: 'Leche', total_quantity: undefined, total_margin: '10' }, { title: 'Queso', total_quantity: 90, total_margin: '90' }, ...rows];
    expect(bestOfMonth(cut, 12, 'total_quantity')?.title).toBe('Leche');
    expect(bestOfMonth(cut, 12, 'total_quantity')?.total_quantity).toBe('40');
  });
  it('calls a single variant "Única"', () => {
    expect(presentation('NONE')).toBe('Única');
    expect(presentation('Frutilla')).toBe('Frutilla');
  });
});

describe('a month card\'s figure', () => {
  it.each([
    ['no row: a month with nothing in it', [], 0],
    ['a dot-decimal text', [{ total_kg: '1234.50' }], 1234.5],
    ['a number', [{ total_kg: 12 }], 12],
    ['a row cut short of its figure', [{ businessId: 'b1' }], undefined],
    ['a figure that is no number', [{ total_kg: 'abc' }], undefined],
    ['a list where the figure was', [{ total_kg: [3] }], undefined],
  ])('%s', (_case, rows, expected) => {
    expect(reportFigure(rows as Record<string, unknown>[], 'total_kg')).toBe(expected);
  });

  it('reads the month of a series the same way', () => {
    expect(figureOfMonth([{ month: 3, value: '10.5' }], 3)).toBe(10.5);
    expect(figureOfMonth([{ month: 3, value: '10.5' }], 4)).toBe(0);
    expect(figureOfMonth([{ month: 3, value: undefined }], 3)).toBeUndefined();
    // A row without its month may be this month's: its figure is not known to be 0.
    expect(figureOfMonth([{ month: 2, value: '10.5' }, { value: '20' }], 3)).toBeUndefined();
  });
});
