import { beforeAll, describe, expect, it } from 'vitest';
import { freeShippingNotice, pickupAddress, readAmount, shippingDraft, shippingToSave, type ShippingSave } from './shipping';

beforeAll(() => {
  process.env.TZ = 'America/Argentina/Buenos_Aires';
});

const saved = (draft: ReturnType<typeof shippingDraft>) => shippingToSave(draft) as ShippingSave;

describe('free-shipping period', () => {
  it('sends the first day at midnight UTC and the last at 23:59:59 local time, and reads both back by day', () => {
    const draft = { ...shippingDraft({}), freeEnabled: true, startDay: '2025-03-05', endDay: '2025-03-10' };
    const first = saved(draft).shippingConfig.freeShipping;
    expect([first.startDate, first.endDate]).toEqual(['2025-03-05T00:00:00.000Z', '2025-03-11T02:59:59.000Z']);
    const reloaded = shippingDraft({ shippingConfig: { freeShipping: first } });
    expect([reloaded.startDay, reloaded.endDay]).toEqual(['2025-03-05', '2025-03-10']);
    const again = saved(reloaded).shippingConfig.freeShipping;
    expect([again.startDate, again.endDate]).toEqual([first.startDate, first.endDate]);
  });

  it('keeps a stored end written elsewhere while its day is unchanged', () => {
    const draft = shippingDraft({ shippingConfig: { freeShipping: { endDate: '2025-03-31T23:59:59.000Z' } } });
    expect(draft.endDay).toBe('2025-03-31');
    expect(saved(draft).shippingConfig.freeShipping.endDate).toBe('2025-03-31T23:59:59.000Z');
  });

  it('sends startDate null with only an end', () => {
    const free = saved({ ...shippingDraft({}), endDay: '2025-03-10' }).shippingConfig.freeShipping;
    expect(free.startDate).toBeNull();
  });

  it.each([
    ['2025-03-05', '2025-03-10', 'El envío gratis estará activo del 05/03/2025 al 10/03/2025.'],
    ['2025-03-05', '', 'El envío gratis se activará a partir del 05/03/2025.'],
    ['', '2025-03-10', 'El envío gratis estará activo hasta el 10/03/2025.'],
    ['', '', 'El envío gratis se aplicará de forma permanente (sin rango de fechas).'],
  ])('notice for %s – %s', (start, end, text) => expect(freeShippingNotice(start, end)).toBe(text));

  it('refuses an end before the start', () => {
    expect(shippingToSave({ ...shippingDraft({}), startDay: '2025-03-10', endDay: '2025-03-05' })).toHaveProperty('error');
  });
});

describe('shipping amounts and the rest of the save', () => {
  it.each([
    ['2.500', 2500],
    ['2500', 2500],
    ['1.234,50', 1234.5],
    ['', null],
  ])('%s reads %s', (typed, value) => expect(readAmount(typed)).toBe(value));

  it('refuses a negative amount', () => expect(readAmount('-10')).toHaveProperty('error'));

  it('sends the defaults as the store holds them, with empty texts as null', () => {
    const draft = { ...shippingDraft({}), flatRateEnabled: true, flatRateCost: '2.500', returnEnabled: true };
    expect(saved(draft)).toEqual({
      returnPolicy: { enabled: true, content: null },
      shippingConfig: {
        pickupEnabled: true,
        flatRateEnabled: true,
        flatRateCost: 2500,
        freeShippingThreshold: null,
        freeShipping: { enabled: false, minimumAmount: null, startDate: null, endDate: null, showAsBanner: false, bannerText: null },
      },
    });
  });

  it('joins the shop address parts that are present', () => {
    expect(pickupAddress({ id: 'w', name: 'L', street: 'Córdoba', streetNumber: '1020', city: '', state: 'Santa Fe' })).toBe('Córdoba, 1020, Santa Fe');
  });
});
