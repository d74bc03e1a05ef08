import { readShowData } from './show-data';

describe('the amounts switch at start', () => {
  it.each([
    [null, false],
    ['true', true],
    ['false', false],
    ['', true],
    ['1', true],
  ])('"showData" = %s: shown %s', (stored, shown) => {
    expect(readShowData({ getItem: () => stored })).toBe(shown);
  });

  it('stays hidden when storage cannot be read', () => {
    expect(readShowData({ getItem: () => { throw new Error('denied'); } })).toBe(false);
    expect(readShowData(undefined)).toBe(false);
  });
});
