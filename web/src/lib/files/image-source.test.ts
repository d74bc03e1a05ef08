import { describe, expect, it } from 'vitest';
import { imageSource } from './image-source';

describe('a picture\'s address', () => {
  it.each([
    ['a stored path', 'biz-almacen/product/cafe.png', 'https://images.example/biz-almacen/product/cafe.png'],
    ['a stored path with a leading slash', '/biz-almacen/product/cafe.png', 'https://images.example/biz-almacen/product/cafe.png'],
    ['a full address', 'https://cdn.example/cafe.png', 'https://cdn.example/cafe.png'],
    ['a preview of a chosen file', 'blob:app://localhost/1234', 'blob:app://localhost/1234'],
  ])('%s', (_name, stored, expected) => {
    expect(imageSource(stored, 'https://images.example/')).toBe(expected);
  });
});
