import { describe, expect, it } from 'vitest';
import { allSubtotals } from './cost-chain';
import { editorRebase } from './extras';
import { before, extra, schemeOf, tax } from './scheme-fixtures';

describe('the editor\'s re-basing of extras', () => {
  it('follows the stage each extra names, and keeps the stored base of a stage that is gone', () => {
    const scheme = schemeOf(2000, before(10, 1), tax(21, 2), extra(5, 3, 0, '1000,00'), extra(5, 3, 1, '900,00'), extra(5, 4, 2, '1089,00'), extra(5, 5, 8, '123,45'));
    expect(editorRebase(scheme.appliedExtraDiscounts, allSubtotals(scheme))?.map((entry) => entry.baseCost)).toEqual(['2000,00', '1800,00', '2178,00', '123,45']);
  });

  it('writes nothing back when no base moved', () => {
    const scheme = schemeOf(1000, before(10, 1), extra(5, 2, 1, '900,00'), extra(5, 3, 0, 1000));
    expect(editorRebase(scheme.appliedExtraDiscounts, allSubtotals(scheme))).toBeUndefined();
  });
});
