import { describe, expect, it } from 'vitest';
import { allocatedCents, allocatedShare, canAllocate, cardLimits, clampTypedAmount, removeAllocation, setAllocation, typedAllocation, type Allocation } from './allocation';

/** One card's input walked as the screen does: the keystroke is clamped, then "Asignar" adds it. */
function typeInto(payment: { remainingAmount: number; originalAmount: number }, owed: number, allocations: Allocation[], originId: string, typed: string) {
  const limits = cardLimits(payment, owed, allocations, originId);
  const shown = clampTypedAmount(typed, '0', limits);
  return { shown, enabled: canAllocate(shown, limits), limits };
}

describe('a card\'s typed amount', () => {
  const payment = { remainingAmount: 700, originalAmount: 700 };
  it.each([
    // typed, the purchase owes, shown, "Asignar" enabled
    ['1.000,00', 300, '700,00', false], // above A: becomes A, still above what the purchase owes
    ['500,00', 300, '300,00', true], // above R: becomes R
    ['250,50', 300, '250,50', true],
    ['0', 300, '0', false],
    ['-5', 300, '0', false], // a negative value is refused
    ['12345,678', 20000, '700,00', true], // written back with a comma ("700.00" would read 70.000,00) and read back as 700
  ])('%s against a purchase owing %d shows %s', (typed, owed, shown, enabled) => {
    const result = typeInto(payment, owed, [], 'pur-1', typed);
    expect(result.shown).toBe(shown);
    expect(result.enabled).toBe(enabled);
  });

  it('is disabled with nothing left to allocate', () => {
    const limits = cardLimits({ remainingAmount: 300, originalAmount: 300 }, 500, [{ amount: 300, origin: 'purchase', originId: 'pur-2' }], 'pur-1');
    expect(limits.available).toBe(0);
    expect(canAllocate('0,01', limits)).toBe(false);
    expect(clampTypedAmount('10', '0', limits)).toBe('0,00');
  });
});

describe('a round over several targets', () => {
  it('never passes what the payment has left when two cards were typed first', () => {
    // 1.000,00 paid, 700,00 of it still unallocated; two purchases owe 600,00.
    const payment = { remainingAmount: 700, originalAmount: 1000 };
    let round: Allocation[] = [];
    expect(typeInto(payment, 600, round, 'pur-a', '500,00').enabled).toBe(true);
    expect(typeInto(payment, 600, round, 'pur-b', '500,00').enabled).toBe(true);
    round = setAllocation(round, typedAllocation('500,00', 'purchase', 'pur-a'));
    const second = cardLimits(payment, 600, round, 'pur-b');
    expect(second.available).toBe(20000);
    expect(canAllocate('500,00', second)).toBe(false); // the text typed before stays, "Asignar" does not
    const retyped = clampTypedAmount('500,00', '500,00', second);
    expect(retyped).toBe('200,00');
    round = setAllocation(round, typedAllocation(retyped, 'purchase', 'pur-b'));
    expect(round).toEqual([
      { amount: 500, origin: 'purchase', originId: 'pur-a' },
      { amount: 200, origin: 'purchase', originId: 'pur-b' },
    ]);
    expect(allocatedCents(round)).toBe(70000);
  });

  it('allocates a client\'s 2.000,00 to her order and her initial debt', () => {
    const payment = { remainingAmount: 2000, originalAmount: 2000 };
    let round: Allocation[] = [];
    const order = typeInto(payment, 1591.25, round, 'ord-2001', '2.000,00');
    expect(order.shown).toBe('1591,25');
    round = setAllocation(round, typedAllocation(order.shown, 'order', 'ord-2001'));
    const debt = typeInto(payment, 99.25, round, 'idb-ana-1', '408,75');
    expect(debt.shown).toBe('99,25');
    round = setAllocation(round, typedAllocation(debt.shown, 'debt', 'idb-ana-1'));
    expect(round.map((entry) => entry.amount)).toEqual([1591.25, 99.25]);
    expect(allocatedCents(round)).toBe(169050);
    expect(cardLimits(payment, 0, round, 'none').available).toBe(30950);
    expect(allocatedShare(allocatedCents(round) / 100, payment.remainingAmount)).toEqual({ percent: 84.53, bar: 84 });
  });

  it('merges a second allocation to the same target and drops one on removal', () => {
    let round = setAllocation([], { amount: 200, origin: 'purchase', originId: 'pur-1' });
    round = setAllocation(round, { amount: 200, origin: 'purchase', originId: 'pur-1' });
    round = setAllocation(round, { amount: 0.1, origin: 'debt', originId: 'pid-1' });
    round = setAllocation(round, { amount: 0.2, origin: 'debt', originId: 'pid-1' });
    expect(round).toEqual([
      { amount: 400, origin: 'purchase', originId: 'pur-1' },
      { amount: 0.3, origin: 'debt', originId: 'pid-1' },
    ]);
    expect(removeAllocation(round, 'pur-1')).toEqual([{ amount: 0.3, origin: 'debt', originId: 'pid-1' }]);
    // What the round gave a target is off that target's R.
    expect(cardLimits({ remainingAmount: 1000, originalAmount: 1000 }, 450, round, 'pur-1').targetLeft).toBe(5000);
  });
});

describe('the allocated share', () => {
  it.each([
    [0, 2000, 0, 0],
    [500, 0, 0, 0], // nothing left to take from: 0 %, not Infinity
    [2000, 2000, 100, 100],
    [1, 3, 33.33, 33],
  ])('%d of %d is %d %% (bar %d)', (allocated, remaining, percent, bar) => {
    expect(allocatedShare(allocated, remaining)).toEqual({ percent, bar });
  });
});
