import { describe, expect, it } from 'vitest';
import { unlessFailedAnswer } from './purchase-writes';

describe('failed answers', () => {
  it.each([
    [{ isFailure: true, error: 'Proveedor inexistente' }, 'Proveedor inexistente'],
    [{ isFailure: true, error: { message: 'Sin stock' } }, 'Sin stock'],
    [{ isFailure: true }, 'Error desconocido'],
  ])('%j fails with %s', (answer, message) => expect(() => unlessFailedAnswer(answer)).toThrow(message));

  it.each([[{ id: 'p1' }], [{ isFailure: true, success: true }], [null]])('%j passes', (answer) => expect(unlessFailedAnswer(answer)).toBe(answer));
});
