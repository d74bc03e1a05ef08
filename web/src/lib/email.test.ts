import { isEmail } from './email';

describe('isEmail', () => {
  it.each([
    ['ana@quor.com.ar', true],
    ['a.b_c%d+e-f@sub-domain.example.io', true],
    ['ana@quor.c', false],
    ['ana@quor', false],
    ['ana quor@x.com', false],
    ['@quor.com', false],
    ['ana@quor.com ', false],
    ['', false],
  ])('%j → %s', (text, expected) => {
    expect(isEmail(text)).toBe(expected);
  });
});
